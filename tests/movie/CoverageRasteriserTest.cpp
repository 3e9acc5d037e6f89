// The coverage rasteriser against areas known by hand, and its fills
// against Qt's own antialiased filling of the same paths.
#include "PixelDifference.h"

#include "movie/CoverageRasteriser.h"
#include "movie/SpanFiller.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace quirven::movie;
using quirven::movie::test::differingShare;

namespace {

constexpr int side = 8;

struct Pixel {
    int x, y;
    double coverage;
};

struct AreaCase {
    std::string name;
    std::function<QPainterPath()> path;
    FillRule rule;
    double area; // in pixels, within the 8 x 8 target
    std::vector<Pixel> pixels; // single pixels known exactly
};

void PrintTo(const AreaCase& c, std::ostream* os)
{
    *os << c.name;
}

QPainterPath square(double x, double y, double size)
{
    QPainterPath p;
    p.addRect(x, y, size, size);
    return p;
}

std::vector<AreaCase> areaCases()
{
    return {
        {"HalfPixelOffsetSquare", [] { return square(1.5, 1.5, 3); }, FillRule::NonZero, 9,
         {{1, 1, 0.25}, {2, 1, 0.5}, {1, 2, 0.5}, {2, 2, 1}, {3, 3, 1}, {4, 4, 0.25}, {5, 5, 0}, {0, 0, 0}}},
        {"Triangle",
         [] {
             QPainterPath p;
             p.moveTo(0, 0);
             p.lineTo(8, 0);
             p.lineTo(0, 8);
             p.closeSubpath();
             return p;
         },
         FillRule::NonZero, 32, {{0, 0, 1}, {3, 4, 0.5}, {4, 3, 0.5}, {2, 2, 1}, {7, 7, 0}, {6, 1, 0.5}}},
        {"OverlapNonZero",
         [] {
             QPainterPath p = square(1, 1, 4);
             p.addPath(square(3, 3, 4));
             return p;
         },
         FillRule::NonZero, 28, {{3, 3, 1}, {4, 4, 1}, {1, 1, 1}, {6, 6, 1}, {6, 1, 0}}},
        {"OverlapEvenOdd",
         [] {
             QPainterPath p = square(1, 1, 4);
             p.addPath(square(3, 3, 4));
             return p;
         },
         FillRule::EvenOdd, 24, {{3, 3, 0}, {4, 4, 0}, {1, 1, 1}, {6, 6, 1}, {2, 4, 1}}},
        {"PartlyAboveAndLeft", [] { return square(-4.5, -4.5, 8); }, FillRule::NonZero, 12.25,
         {{0, 0, 1}, {3, 3, 0.25}, {3, 0, 0.5}, {4, 4, 0}}},
        {"PartlyRightAndBelow", [] { return square(6.5, 5, 20); }, FillRule::NonZero, 4.5,
         {{6, 5, 0.5}, {7, 7, 1}, {5, 7, 0}}},
        {"WhollyOutside", [] { return square(20, -30, 5); }, FillRule::NonZero, 0, {{0, 0, 0}}},
        {"DiamondThroughPixelCentres",
         [] {
             QPainterPath p;
             p.moveTo(4, 0);
             p.lineTo(8, 4);
             p.lineTo(4, 8);
             p.lineTo(0, 4);
             p.closeSubpath();
             return p;
         },
         FillRule::EvenOdd, 32, {{3, 3, 1}, {3, 0, 0.5}, {0, 3, 0.5}, {7, 4, 0.5}, {0, 0, 0}}},
        {"OppositeWindingsCancelUnderNonZeroOnly",
         [] {
             QPainterPath p = square(0, 0, 8);
             p.addPath(square(2, 2, 4).toReversed());
             return p;
         },
         FillRule::NonZero, 48, {{3, 3, 0}, {0, 0, 1}}},
    };
}

class KnownAreas : public ::testing::TestWithParam<AreaCase> {};

TEST_P(KnownAreas, CoverageMatchesTheArea)
{
    const AreaCase& c = GetParam();
    std::vector<double> grid(side * side, 0.0);
    CoverageRasteriser raster;
    ASSERT_TRUE(raster.start(c.path(), QTransform(), QRect(0, 0, side, side)));
    raster.finish(c.rule, [&](int y, int x0, int x1, const uint8_t* coverage) {
        ASSERT_GE(y, 0);
        ASSERT_LT(y, side);
        ASSERT_GE(x0, 0);
        ASSERT_LE(x1, side);
        for (int x = x0; x < x1; ++x)
            grid[size_t(y * side + x)] = coverage[x - x0] / 255.0;
    });
    double total = 0;
    for (double v : grid)
        total += v;
    EXPECT_NEAR(total, c.area, 0.05);
    for (const Pixel& p : c.pixels)
        EXPECT_NEAR(grid[size_t(p.y * side + p.x)], p.coverage, 1.0 / 255) << "pixel " << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(Paths, KnownAreas, ::testing::ValuesIn(areaCases()),
                         [](const auto& tested) { return tested.param.name; });

// Running a path leaves nothing behind for the next one.
TEST(CoverageRasteriser, StartsEachPathClean)
{
    CoverageRasteriser raster;
    for (int round = 0; round < 2; ++round) {
        double total = 0;
        ASSERT_TRUE(raster.start(square(0.3, 0.3, 5), QTransform(), QRect(0, 0, side, side)));
        raster.finish(FillRule::NonZero, [&](int, int x0, int x1, const uint8_t* coverage) {
            for (int x = x0; x < x1; ++x)
                total += coverage[x - x0] / 255.0;
        });
        EXPECT_NEAR(total, 25, 0.05) << "round " << round;
    }
}

TEST(CoverageRasteriser, RefusesWhatItCannotDraw)
{
    CoverageRasteriser raster;
    QTransform projective(1, 0, 0.001, 0, 1, 0.001, 0, 0, 1);
    EXPECT_FALSE(raster.start(square(0, 0, 4), projective, QRect(0, 0, side, side)));
    EXPECT_FALSE(raster.start(square(0, 0, 4), QTransform::fromScale(1e308, 1e308) * QTransform::fromScale(10, 10),
                              QRect(0, 0, side, side)));
    // A huge but finite shape is clipped to the target, its box no larger.
    ASSERT_TRUE(raster.start(square(-1e12, -1e12, 2e12), QTransform(), QRect(0, 0, side, side)));
    EXPECT_EQ(raster.box(), QRect(0, 0, side, side));
    double total = 0;
    raster.finish(FillRule::NonZero, [&](int, int x0, int x1, const uint8_t* coverage) {
        for (int x = x0; x < x1; ++x)
            total += coverage[x - x0] / 255.0;
    });
    EXPECT_NEAR(total, side * side, 0.05);
}

// A box larger than the rasteriser keeps at once is swept in bands; no
// row is lost or counted twice where bands meet.
TEST(CoverageRasteriser, SweepsLargeBoxesInBands)
{
    const int size = 1200;
    ASSERT_GT(size_t(size + 2) * size, CoverageRasteriser::maxCells);
    QPainterPath disc;
    disc.addEllipse(QPointF(600.25, 599.5), 590, 590);
    CoverageRasteriser raster;
    ASSERT_TRUE(raster.start(disc, QTransform(), QRect(0, 0, size, size)));
    double total = 0;
    int lastRow = -1;
    raster.finish(FillRule::NonZero, [&](int y, int x0, int x1, const uint8_t* coverage) {
        EXPECT_GT(y, lastRow);
        lastRow = y;
        for (int x = x0; x < x1; ++x)
            total += coverage[x - x0] / 255.0;
    });
    const double pi = std::acos(-1.0);
    EXPECT_NEAR(total, pi * 590 * 590, 0.0005 * pi * 590 * 590);
    EXPECT_GE(lastRow, 1188);
}

struct BrushCase {
    std::string name;
    std::function<QBrush()> brush;
};

void PrintTo(const BrushCase& c, std::ostream* os)
{
    *os << c.name;
}

// The stops of the gradient brushes below, as a movie's gradient holds them.
Gradient brushStops()
{
    Gradient g;
    g.stops.resize(3);
    g.stops[0] = {0, {255, 200, 0, 255}};
    g.stops[1] = {128, {20, 120, 220, 200}};
    g.stops[2] = {255, {120, 0, 60, 255}};
    return g;
}

QBrush gradientBrush(QGradient gradient, QGradient::Spread spread)
{
    gradient.setSpread(spread);
    for (const GradientStop& s : brushStops().stops)
        gradient.setColorAt(s.ratio / 255.0, s.color.toQColor());
    QBrush brush(gradient);
    brush.setTransform(QTransform(0.3, 0.1, -0.1, 0.3, 30, 40));
    return brush;
}

std::vector<BrushCase> brushCases()
{
    return {
        {"Solid", [] { return QBrush(QColor(30, 140, 90)); }},
        {"Translucent", [] { return QBrush(QColor(200, 30, 30, 120)); }},
        {"LinearPad", [] { return gradientBrush(QLinearGradient(-100, 0, 100, 0), QGradient::PadSpread); }},
        {"LinearRepeat", [] { return gradientBrush(QLinearGradient(-20, 0, 20, 0), QGradient::RepeatSpread); }},
        {"RadialReflect", [] { return gradientBrush(QRadialGradient(0, 0, 30), QGradient::ReflectSpread); }},
        {"FocalPad",
         [] { return gradientBrush(QRadialGradient(QPointF(0, 0), 100, QPointF(60, 10)), QGradient::PadSpread); }},
    };
}

class LikeQt : public ::testing::TestWithParam<BrushCase> {};

// A disc with a hole, partly off the image, filled over a translucent
// patterned background both ways: the two differ by a few levels on some
// edge pixels and by more on almost none.
TEST_P(LikeQt, FillsAsQtDoes)
{
    QPainterPath path;
    path.addEllipse(QPointF(20, 30), 45, 35);
    path.addEllipse(QPointF(25, 30), 12, 10);
    path.setFillRule(Qt::OddEvenFill);
    QTransform transform(1.2, 0.2, -0.3, 1.1, 10.25, 5.5);
    QBrush brush = GetParam().brush();

    QImage background(96, 80, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qPremultiply(qRgba(x * 2, y * 3, (x ^ y) & 0xff, 128 + (x + y) % 128)));

    QImage expected = background;
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(transform);
        p.fillPath(path, brush);
    }

    QImage drawn = background;
    std::shared_ptr<const GradientTable> table;
    if (brush.gradient())
        table = std::make_shared<GradientTable>(GradientTable{gradientRamp(brushStops(), ColorTransform{})});
    SpanFiller filler(brush, transform, table.get());
    ASSERT_TRUE(filler.valid());
    CoverageRasteriser raster;
    ASSERT_TRUE(raster.start(path, transform, drawn.rect()));
    uchar* bits = drawn.bits();
    raster.finish(FillRule::EvenOdd, [&](int y, int x0, int x1, const uint8_t* coverage) {
        filler.fill(reinterpret_cast<uint32_t*>(bits + y * drawn.bytesPerLine()), y, x0, x1, coverage);
    });

    // Compared unpremultiplied, where translucent edges show their differences.
    drawn = drawn.convertToFormat(QImage::Format_ARGB32);
    expected = expected.convertToFormat(QImage::Format_ARGB32);
    EXPECT_LE(differingShare(drawn, expected, 16), 0.002);
    EXPECT_LE(differingShare(drawn, expected, 4), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Brushes, LikeQt, ::testing::ValuesIn(brushCases()),
                         [](const auto& tested) { return tested.param.name; });

} // namespace
