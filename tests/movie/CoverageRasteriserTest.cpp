// The coverage rasteriser against areas known by hand, and its fills
// against Qt's own antialiased filling of the same paths.
#include "PixelDifference.h"

#include "movie/geometry/ShapeGeometry.h"
#include "movie/geometry/StylePaints.h"
#include "movie/raster/CoverageRasteriser.h"
#include "movie/raster/SpanFiller.h"
#include "movie/raster/WideInstructions.h"
#include "movie/render/QtPainting.h"

#include <QImage>
#include <QPainterPath>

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

// A path of straight edges as the contours a mask is drawn from.
ClipArea contoursOf(const QPainterPath& path)
{
    ClipArea area;
    for (const QPolygonF& contour : path.toSubpathPolygons()) {
        for (const QPointF& p : contour)
            area.addPoint(p.x(), p.y());
        area.endContour();
    }
    area.findBounds();
    return area;
}

// An ellipse cut into enough straight edges to stray from it by far less
// than a pixel's share measured here.
void addEllipse(ClipArea& area, QPointF centre, double rx, double ry)
{
    constexpr int points = 4096;
    const double pi = std::acos(-1.0);
    for (int k = 0; k < points; ++k) {
        const double a = 2 * pi * k / points;
        area.addPoint(centre.x() + rx * std::cos(a), centre.y() + ry * std::sin(a));
    }
    area.endContour();
    area.findBounds();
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
        // Steep edges that stay within one column of pixels: each row's
        // pixel on an edge is covered to the right of where the edge
        // crosses the row's middle.
        {"SteepEdgesWithinOneColumn",
         [] {
             QPainterPath p;
             p.moveTo(1.25, 0);
             p.lineTo(6.2, 0);
             p.lineTo(6.6, 8);
             p.lineTo(1.75, 8);
             p.closeSubpath();
             return p;
         },
         FillRule::NonZero, (4.95 + 4.85) / 2 * 8,
         {{1, 0, 2 - (1.25 + 0.5 / 16)},
          {1, 4, 2 - (1.25 + 4.5 / 16)},
          {1, 7, 2 - (1.25 + 7.5 / 16)},
          {6, 0, 0.2 + 0.05 * 0.5},
          {6, 7, 0.2 + 0.05 * 7.5},
          {3, 3, 1},
          {7, 5, 0}}},
        // The same starting and ending halfway down a row: those rows are
        // covered for the half the edges cross.
        {"SteepEdgesFromMidRow",
         [] {
             QPainterPath p;
             p.moveTo(2.5, 1.5);
             p.lineTo(5.25, 1.5);
             p.lineTo(5.75, 6.5);
             p.lineTo(2.9, 6.5);
             p.closeSubpath();
             return p;
         },
         FillRule::NonZero, (2.75 + 2.85) / 2 * 5,
         {{2, 1, 0.5 * (3 - (2.5 + 0.25 * 0.08))},
          {2, 3, 3 - (2.5 + 2.0 * 0.08)},
          {2, 6, 0.5 * (3 - (2.9 - 0.25 * 0.08))},
          {5, 1, 0.5 * (0.25 + 0.25 * 0.1)},
          {5, 4, 0.25 + 3.0 * 0.1},
          {5, 6, 0.5 * (0.75 - 0.25 * 0.1)},
          {4, 1, 0.5},
          {4, 4, 1},
          {3, 7, 0}}},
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
    const ClipArea area = contoursOf(c.path());
    ASSERT_TRUE(raster.start(area, QTransform(), QRect(0, 0, side, side)));
    raster.forEachRun(c.rule, [&](const CoverageRasteriser::Run& run) {
        const int y = run.y, x0 = run.x0, x1 = run.x1;
        const uint8_t* coverage = run.coverage;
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
    const ClipArea area = contoursOf(square(0.3, 0.3, 5));
    for (int round = 0; round < 2; ++round) {
        double total = 0;
        ASSERT_TRUE(raster.start(area, QTransform(), QRect(0, 0, side, side)));
        raster.forEachRun(FillRule::NonZero, [&](const CoverageRasteriser::Run& run) {
        const int x0 = run.x0, x1 = run.x1;
        const uint8_t* coverage = run.coverage;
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
    const ClipArea small = contoursOf(square(0, 0, 4)), huge = contoursOf(square(-1e12, -1e12, 2e12));
    EXPECT_FALSE(raster.start(small, projective, QRect(0, 0, side, side)));
    EXPECT_FALSE(raster.start(small, QTransform::fromScale(1e308, 1e308) * QTransform::fromScale(10, 10),
                              QRect(0, 0, side, side)));
    // A huge but finite shape is clipped to the target, its box no larger.
    ASSERT_TRUE(raster.start(huge, QTransform(), QRect(0, 0, side, side)));
    EXPECT_EQ(raster.box(), QRect(0, 0, side, side));
    double total = 0;
    raster.forEachRun(FillRule::NonZero, [&](const CoverageRasteriser::Run& run) {
        const int x0 = run.x0, x1 = run.x1;
        const uint8_t* coverage = run.coverage;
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
    ClipArea disc;
    addEllipse(disc, QPointF(600.25, 599.5), 590, 590);
    CoverageRasteriser raster;
    ASSERT_TRUE(raster.start(disc, QTransform(), QRect(0, 0, size, size)));
    double total = 0;
    int lastRow = -1;
    raster.forEachRun(FillRule::NonZero, [&](const CoverageRasteriser::Run& run) {
        const int y = run.y, x0 = run.x0, x1 = run.x1;
        const uint8_t* coverage = run.coverage;
        EXPECT_GT(y, lastRow);
        lastRow = y;
        for (int x = x0; x < x1; ++x)
            total += coverage[x - x0] / 255.0;
    });
    const double pi = std::acos(-1.0);
    EXPECT_NEAR(total, pi * 590 * 590, 0.0005 * pi * 590 * 590);
    EXPECT_GE(lastRow, 1188);
}

// A layer too tall for the rasteriser's cells at once, turned a little so
// that its curves' rows are not those of its twips: each band takes the
// edges that reach its rows and passes by the rest, and no area is lost
// where bands meet.
TEST(CoverageRasteriser, SweepsLargeTurnedLayersInBands)
{
    // A disc of radius 560 px in 16 quadratic edges, its control points
    // on the circle's tangents.
    const double pi = std::acos(-1.0);
    const double radius = 560 * 20, centre = 600 * 20;
    const int pieces = 16;
    const double half = pi / pieces;
    ShapeLayer layer;
    layer.fills.push_back(FillStyle{});
    for (int k = 0; k < pieces; ++k) {
        const double a = 2 * half * k, b = a + 2 * half, m = a + half;
        ShapeEdge e;
        e.x0 = int32_t(std::lround(centre + radius * std::cos(a)));
        e.y0 = int32_t(std::lround(centre + radius * std::sin(a)));
        e.x1 = int32_t(std::lround(centre + radius * std::cos(b)));
        e.y1 = int32_t(std::lround(centre + radius * std::sin(b)));
        e.cx = int32_t(std::lround(centre + radius / std::cos(half) * std::cos(m)));
        e.cy = int32_t(std::lround(centre + radius / std::cos(half) * std::sin(m)));
        e.curved = true;
        e.right = 1;
        layer.edges.push_back(e);
    }
    layer.styleBoxes.push_back(QRectF(centre - radius / std::cos(half), centre - radius / std::cos(half),
                                      2 * radius / std::cos(half), 2 * radius / std::cos(half)));
    QTransform transform = QTransform::fromTranslate(-600, -600);
    transform *= QTransform().rotate(20);
    transform *= QTransform::fromTranslate(600, 600);
    transform = QTransform::fromScale(0.05, 0.05) * transform;
    const int size = 1200;
    CoverageRasteriser raster;
    ASSERT_TRUE(raster.start(layer, transform, QRect(0, 0, size, size)));
    ASSERT_GT(size_t(raster.box().width() + 2) * size_t(raster.box().height()), CoverageRasteriser::maxCells);
    double total = 0;
    raster.forEachRun(FillRule::EvenOdd, [&](const CoverageRasteriser::Run& run) {
        for (int x = run.x0; x < run.x1; ++x)
            total += run.coverage[x - run.x0] / 255.0;
    });
    // The quadratics bulge past the circle by a little: the area between
    // each one and its chord is two thirds of its triangle.
    const double r = 560, chord = 2 * r * std::sin(half), sagitta = r * (1 / std::cos(half) - std::cos(half));
    const double area = pieces * (0.5 * chord * r * std::cos(half) + 2.0 / 3 * 0.5 * chord * sagitta);
    EXPECT_NEAR(total, area, 0.0005 * area);
}

struct PaintCase {
    std::string name;
    std::function<FillStyle()> fill;
};

void PrintTo(const PaintCase& c, std::ostream* os)
{
    *os << c.name;
}

FillStyle solidFill(Rgba color)
{
    FillStyle f;
    f.color = color;
    return f;
}

FillStyle gradientFill(FillKind kind, SpreadMode spread, double halfSide, double focal = 0)
{
    FillStyle f;
    f.kind = kind;
    f.gradient.spread = spread;
    f.gradient.focalPoint = focal;
    f.gradient.stops.resize(3);
    f.gradient.stops[0] = {0, {255, 200, 0, 255}};
    f.gradient.stops[1] = {128, {20, 120, 220, 200}};
    f.gradient.stops[2] = {255, {120, 0, 60, 255}};
    // The gradient square scaled to `halfSide`, turned and moved a little.
    double s = halfSide / gradientHalfSide;
    f.matrix = Matrix{0.3 * s, 0.1 * s, -0.1 * s, 0.3 * s, 30, 40};
    return f;
}

std::vector<PaintCase> paintCases()
{
    return {
        {"Solid", [] { return solidFill({30, 140, 90, 255}); }},
        {"Translucent", [] { return solidFill({200, 30, 30, 120}); }},
        {"LinearPad", [] { return gradientFill(FillKind::LinearGradient, SpreadMode::Pad, 100); }},
        {"LinearRepeat", [] { return gradientFill(FillKind::LinearGradient, SpreadMode::Repeat, 20); }},
        {"RadialReflect", [] { return gradientFill(FillKind::RadialGradient, SpreadMode::Reflect, 30); }},
        {"FocalPad", [] { return gradientFill(FillKind::FocalGradient, SpreadMode::Pad, 100, 0.6); }},
    };
}

class LikeQt : public ::testing::TestWithParam<PaintCase> {};

// An ellipse of many straight edges, for Qt to fill and for ours: the two
// fill the same edges.
void addEllipse(EdgePath& path, ClipArea& area, QPointF centre, double rx, double ry)
{
    constexpr int points = 256;
    const double pi = std::acos(-1.0);
    for (int k = 0; k < points; ++k) {
        const double a = 2 * pi * k / points;
        const double x = centre.x() + rx * std::cos(a), y = centre.y() + ry * std::sin(a);
        k == 0 ? path.moveTo(x, y) : path.lineTo(x, y);
        area.addPoint(x, y);
    }
    area.endContour();
    area.findBounds();
}

TEST_P(LikeQt, FillsAsQtDoes)
{
    EdgePath path;
    ClipArea area;
    addEllipse(path, area, QPointF(20, 30), 45, 35);
    addEllipse(path, area, QPointF(25, 30), 12, 10);
    QTransform transform(1.2, 0.2, -0.3, 1.1, 10.25, 5.5);
    Paint paint = paintOf(GetParam().fill(), ColorTransform{}, [](uint16_t, const ColorTransform&) { return QImage(); });

    QImage background(96, 80, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qPremultiply(qRgba(x * 2, y * 3, (x ^ y) & 0xff, 128 + (x + y) % 128)));

    QImage expected = background;
    fillAreaWithQt(Surface{&expected, {}}, path, transform, paint, true);
    // Compared unpremultiplied, where translucent edges show their differences.
    expected = expected.convertToFormat(QImage::Format_ARGB32);

    // Both ways this processor can blend: eight pixels at a time where it
    // has AVX2, and the plain path of the others.
    const bool wasWide = useWideInstructions(true);
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "plain");
        useWideInstructions(wide);
        QImage drawn = background;
        SpanFiller filler(paint, transform);
        ASSERT_TRUE(filler.valid());
        CoverageRasteriser raster;
        ASSERT_TRUE(raster.start(area, transform, drawn.rect()));
        uchar* bits = drawn.bits();
        raster.forEachRun(FillRule::EvenOdd, [&](const CoverageRasteriser::Run& run) {
            filler.fill(reinterpret_cast<uint32_t*>(bits + run.y * drawn.bytesPerLine()), run.y, run.x0, run.x1,
                        run.coverage);
        });
        drawn = drawn.convertToFormat(QImage::Format_ARGB32);
        EXPECT_LE(differingShare(drawn, expected, 16), 0.002);
        EXPECT_LE(differingShare(drawn, expected, 4), 0.01);
    }
    useWideInstructions(wasWide);
}

INSTANTIATE_TEST_SUITE_P(Paints, LikeQt, ::testing::ValuesIn(paintCases()),
                         [](const auto& tested) { return tested.param.name; });

} // namespace
