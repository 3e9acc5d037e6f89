// Renders every movie of the reference corpus and compares it with its
// reference picture, pixel by pixel with a tolerance.
#include "PixelDifference.h"

#include "movie/MovieRenderer.h"
#include "movie/format/Reader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <gtest/gtest.h>

#include <iostream>

using namespace quirven::movie;
using quirven::movie::test::differingShare;

namespace {

// The reference renders are not ours, so they stay outside the repository:
// the test finds them through this setting (a relative folder is taken from
// the source tree), or else in ../shared/swf-corpus beside the source tree
// when that folder exists. Without either, the comparison is skipped; a
// folder named by the setting must be there.
constexpr char CorpusSetting[] = "QUIRVEN_SWF_CORPUS";

// The corpus is read when the test runs, not when the tests are listed, so
// one fixed test stands for all its movies whatever the setting says.
struct CorpusFolder {
    QString path;      // with a trailing slash; empty when not found
    bool asked = false; // named by the setting
};

CorpusFolder corpusFolder()
{
    const QDir source(QStringLiteral(QUIRVEN_SOURCE_DIR));
    const QString asked = qEnvironmentVariable(CorpusSetting);
    if (!asked.isEmpty())
        return {QDir::cleanPath(source.absoluteFilePath(asked)) + '/', true};
    const QString beside = QDir::cleanPath(source.absoluteFilePath(QStringLiteral("../shared/swf-corpus")));
    return {QDir(beside).exists() ? beside + '/' : QString(), false};
}

struct CorpusCase {
    QString file;
    uint32_t frames = 1;
    QString reference;
};

// The cases listed in the corpus's cases.tsv; false when it cannot be read.
bool readCases(const QString& folder, std::vector<CorpusCase>* cases)
{
    QFile list(folder + "cases.tsv");
    if (!list.open(QIODevice::ReadOnly))
        return false;
    QTextStream in(&list);
    in.readLine(); // column names
    while (!in.atEnd()) {
        QStringList cols = in.readLine().split('\t');
        if (cols.size() >= 3)
            cases->push_back({cols[0], cols[1].toUInt(), cols[2]});
    }
    return true;
}

TEST(CorpusRender, EveryMovieOf_QUIRVEN_SWF_CORPUS_MatchesItsReference)
{
    const CorpusFolder corpus = corpusFolder();
    if (corpus.path.isEmpty())
        GTEST_SKIP() << "reference corpus not found: set " << CorpusSetting << " to its folder";
    std::vector<CorpusCase> cases;
    ASSERT_TRUE(readCases(corpus.path, &cases))
        << (corpus.asked ? CorpusSetting : "reference corpus") << ": no cases.tsv in " << corpus.path.toStdString();
    ASSERT_FALSE(cases.empty()) << corpus.path.toStdString() << "cases.tsv lists no movie";

    const QString dump = qEnvironmentVariable("QUIRVEN_RENDER_DUMP");
    double largest = 0;
    QString largestFile;
    for (const CorpusCase& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        auto movie = loadMovieFile(corpus.path + c.file);
        if (!movie) {
            ADD_FAILURE() << (corpus.path + c.file).toStdString() << " gives no movie";
            continue;
        }
        MoviePlayer player(movie);
        player.showFrames(c.frames);
        MovieRenderer renderer(movie);
        QImage rendered = renderStage(player, renderer);
        QImage reference(corpus.path + c.reference);
        if (reference.isNull()) {
            ADD_FAILURE() << (corpus.path + c.reference).toStdString() << " is not a picture";
            continue;
        }
        if (!dump.isEmpty())
            rendered.save(dump + "/" + c.file + ".png");
        // References carry no alpha: colours only, within 16 levels.
        double share = differingShare(rendered.convertToFormat(QImage::Format_RGB32),
                                      reference.convertToFormat(QImage::Format_RGB32), 16);
        RecordProperty((c.file + " differing_share").toStdString(), std::to_string(share));
        EXPECT_LE(share, 0.02) << c.file.toStdString() << ": " << share * 100 << "% of pixels differ";
        if (share >= largest) {
            largest = share;
            largestFile = c.file;
        }
    }
    std::cout << "Compared " << cases.size() << " movies of " << corpus.path.toStdString()
              << "; the largest share of differing pixels: " << largest * 100 << " % (" << largestFile.toStdString()
              << ")\n";
}

} // namespace
