// Feeds arbitrary bytes to the reader; whatever gives a movie is played for
// a few frames and drawn small, so the player and renderer see it too.
#include "movie/MovieRenderer.h"
#include "movie/format/ProblemReport.h"
#include "movie/format/Reader.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // Bad bitmaps are what fuzzing is for; a line for each would drown the run.
    quirven::movie::setProblemReporter([](const QString&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace quirven::movie;
    ReadResult result = readMovie({data, size});
    if (!result.movie)
        return 0;
    MoviePlayer player(result.movie);
    MovieRenderer renderer(result.movie);
    QImage target(48, 36, QImage::Format_ARGB32_Premultiplied);
    for (int frame = 0; frame < 4; ++frame) {
        target.fill(Qt::white);
        QTransform fit = MovieRenderer::stageTransform(*result.movie);
        renderer.render(player, target, fit);
        player.advance();
    }
    return 0;
}
