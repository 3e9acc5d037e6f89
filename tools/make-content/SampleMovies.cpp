/*
 * Writes each sample movie that swfwriter names into SWF/ under the content root, one file per
 * name, with the bytes that sampleMovie builds.
 */
#include "make-content/SampleMovies.h"

#include "swfwriter/SampleScenes.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace quirven::content {

void writeSampleMovies(const QString& contentRoot)
{
    QDir root(contentRoot);
    // Without the folder no movie can be written, so one message ends the run.
    if (!root.mkpath(QStringLiteral("SWF"))) {
        std::fprintf(stderr, "%s: cannot create the SWF folder\n", qUtf8Printable(contentRoot));
        return;
    }
    for (const QString& name : swfwriter::sampleMovieNames()) {
        const std::vector<uint8_t> bytes = swfwriter::sampleMovie(name);
        QFile file(root.filePath(QStringLiteral("SWF/") + name));
        // A failed open or a short write is reported, and the loop goes on to the next movie.
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
            std::fprintf(stderr, "%s: cannot write the movie\n", qUtf8Printable(file.fileName()));
    }
}

} // namespace quirven::content
