// Renders every movie of the reference corpus and compares it with the
// reference image of the original player, pixel by pixel with a tolerance.
#include "movie/MovieRenderer.h"
#include "movie/Reader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace quirven::movie;

namespace {

// The reference renders are not ours, so they stay outside the repository:
// the tests find them through this setting (a relative folder is taken from
// the source tree), or else in ../shared/swf-corpus beside the source tree
// when that folder exists. Without either, the comparison is skipped.
constexpr char CorpusSetting[] = "QUIRVEN_SWF_CORPUS";

// The corpus folder with a trailing slash; empty when not asked for and not
// found beside the source tree.
QString corpusFolder()
{
    const QDir source(QStringLiteral(QUIRVEN_SOURCE_DIR));
    const QString asked = qEnvironmentVariable(CorpusSetting);
    if (!asked.isEmpty())
        return QDir::cleanPath(source.absoluteFilePath(asked)) + '/';
    const QString beside = QDir::cleanPath(source.absoluteFilePath(QStringLiteral("../shared/swf-corpus")));
    return QDir(beside).exists() ? beside + '/' : QString();
}

const QString corpusDir = corpusFolder();

struct CorpusCase {
    QString file{}; // empty: the corpus was not found
    uint32_t frames = 1;
    QString reference{};
};

void PrintTo(const CorpusCase& c, std::ostream* os)
{
    *os << (c.file.isEmpty() ? std::string("no corpus") : c.file.toStdString());
}

std::vector<CorpusCase> corpusCases()
{
    if (corpusDir.isEmpty())
        return {CorpusCase{}};
    std::vector<CorpusCase> cases;
    QFile list(corpusDir + "cases.tsv");
    if (!list.open(QIODevice::ReadOnly))
        return {CorpusCase{QStringLiteral("cases.tsv")}}; // fails, naming the file it lacks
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
    if (c.file.isEmpty())
        GTEST_SKIP() << "reference corpus not found: set " << CorpusSetting << " to its folder";
    auto movie = loadMovieFile(corpusDir + c.file);
    ASSERT_TRUE(movie) << (corpusDir + c.file).toStdString();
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
                             if (tested.param.file.isEmpty())
                                 return std::string("NotFound_set_") + CorpusSetting;
                             std::string name = tested.param.file.toStdString();
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
