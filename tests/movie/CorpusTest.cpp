// Renders every movie of the shared corpus and compares it with the
// reference image of the original player, pixel by pixel with a tolerance.
#include "movie/MovieRenderer.h"
#include "movie/Reader.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace quirven::movie;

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

// Share of pixels whose channels differ by more than `tolerance` levels.
double differingShare(const QImage& a, const QImage& b, int tolerance = 16)
{
    if (a.size() != b.size())
        return 1.0;
    QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (std::abs(qRed(p[col]) - qRed(q[col])) > tolerance || std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance
                || std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance)
                ++differing;
    }
    return double(differing) / (double(x.width()) * x.height());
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
    double share = differingShare(rendered, reference);
    RecordProperty("differing_share", std::to_string(share));
    EXPECT_LE(share, 0.02) << c.file.toStdString() << ": " << share * 100 << "% of pixels differ";
}

INSTANTIATE_TEST_SUITE_P(SharedCorpus, CorpusRender, ::testing::ValuesIn(corpusCases()),
                         [](const auto& tested) {
                             std::string name = tested.param.file.toStdString();
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
