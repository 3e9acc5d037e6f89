// Renders every movie of the shared corpus and compares it with the
// reference image of the original player, pixel by pixel with a tolerance.
#include "PixelDifference.h"

#include "movie/MovieRenderer.h"
#include "movie/Reader.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace quirven::movie;
using quirven::movie::test::differingShare;

namespace {

const QString corpusDir = QStringLiteral(QUIRVEN_SHARED_DIR "/swf-corpus/");

struct CorpusCase {
    QString file;
    uint32_t frames = 1;
    QString reference;
};

void PrintTo(const CorpusCase& c, std::ostream* os)
{
    *os << c.file.toStdString();
}

std::vector<CorpusCase> corpusCases()
{
    std::vector<CorpusCase> cases;
    QFile list(corpusDir + "cases.tsv");
    if (!list.open(QIODevice::ReadOnly))
        return cases;
    QTextStream in(&list);
    in.readLine(); // column names
    while (!in.atEnd()) {
        QStringList cols = in.readLine().split('\t');
        if (cols.size() >= 3)
            cases.push_back({cols[0], cols[1].toUInt(), cols[2]});
    }
    return cases;
}

class CorpusRender : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(CorpusRender, MatchesReferenceWithinTolerance)
{
    const CorpusCase& c = GetParam();
    auto movie = loadMovieFile(corpusDir + c.file);
    ASSERT_TRUE(movie) << c.file.toStdString();
    MoviePlayer player(movie);
    player.showFrames(c.frames);
    MovieRenderer renderer(movie);
    QImage rendered = renderStage(player, renderer);
    QImage reference(corpusDir + c.reference);
    ASSERT_FALSE(reference.isNull());
    if (!qEnvironmentVariableIsEmpty("QUIRVEN_RENDER_DUMP"))
        rendered.save(qEnvironmentVariable("QUIRVEN_RENDER_DUMP") + "/" + c.file + ".png");
    // References carry no alpha: colours only, within 16 levels.
    double share = differingShare(rendered.convertToFormat(QImage::Format_RGB32),
                                  reference.convertToFormat(QImage::Format_RGB32), 16);
    RecordProperty("differing_share", std::to_string(share));
    EXPECT_LE(share, 0.02) << c.file.toStdString() << ": " << share * 100 << "% of pixels differ";
}

INSTANTIATE_TEST_SUITE_P(SharedCorpus, CorpusRender, ::testing::ValuesIn(corpusCases()),
                         [](const auto& info) {
                             std::string name = info.param.file.toStdString();
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
