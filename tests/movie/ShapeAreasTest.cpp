// Areas of one shape that meet, and masks, against what the format's
// geometry says each pixel gets: areas that share an edge split its pixels
// between them with nothing of the background between, and a mask's edge
// lets through the share of a pixel that the mask covers.
#include "MovieBytes.h"

#include "swfwriter/SwfWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace quirven::movie;
using quirven::movie::test::firstFrame;
namespace sw = quirven::swfwriter;

namespace {

// One level a channel for the processor's rounding, and one more where a
// share of 255 is halved.
constexpr int tolerance = 2;

void place(sw::SwfWriter& w, uint16_t depth, uint16_t id, uint16_t clipDepth = 0)
{
    sw::Placement p;
    p.depth = depth;
    p.characterId = id;
    p.hasMatrix = true;
    p.matrix = sw::Transform::translate(100, 100); // five pixels in
    p.clipDepth = clipDepth;
    w.place(p);
}

struct AbuttingCase {
    std::string name;
    // Draws a square 400 twips wide at 0, 0: fill 1 red, fill 2 blue, their
    // shared edge drawn once with one style on each side.
    std::function<void(sw::ShapeBuilder&)> draw;
};

void PrintTo(const AbuttingCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<AbuttingCase> abuttingCases()
{
    return {
        // Red left of x = 210 twips (10.5 px), blue right of it.
        {"EdgeThroughPixelMiddles",
         [](sw::ShapeBuilder& s) {
             s.style(0, 1, 0).moveTo(0, 0).lineTo(210, 0);
             s.style(2, 1, 0).lineTo(210, 400); // going down: red on its right, blue on its left
             s.style(0, 1, 0).lineTo(0, 400).lineTo(0, 0);
             s.style(0, 2, 0).moveTo(210, 0).lineTo(400, 0).lineTo(400, 400).lineTo(210, 400);
         }},
        // Red below the diagonal, blue above it.
        {"DiagonalEdge",
         [](sw::ShapeBuilder& s) {
             s.style(2, 1, 0).moveTo(0, 0).lineTo(400, 400);
             s.style(0, 1, 0).lineTo(0, 400).lineTo(0, 0);
             s.style(0, 2, 0).lineTo(400, 0).lineTo(400, 400);
         }},
        // The shared edge a curve.
        {"CurvedEdge",
         [](sw::ShapeBuilder& s) {
             s.style(2, 1, 0).moveTo(200, 0).curveTo(330, 200, 200, 400);
             s.style(0, 1, 0).lineTo(0, 400).lineTo(0, 0).lineTo(200, 0);
             s.style(0, 2, 0).lineTo(400, 0).lineTo(400, 400).lineTo(200, 400);
         }},
    };
}

class AbuttingAreas : public ::testing::TestWithParam<AbuttingCase> {};

TEST_P(AbuttingAreas, ShareTheirPixelsWithNoBackgroundBetween)
{
    sw::SwfWriter w(600, 600);
    w.background({0, 255, 0});
    sw::ShapeBuilder s;
    s.fills({sw::FillSpec::solid({255, 0, 0}), sw::FillSpec::solid({0, 0, 255})});
    GetParam().draw(s);
    w.defineShape(1, s);
    place(w, 1, 1);
    w.showFrame();
    QImage frame = firstFrame(w.bytes());
    ASSERT_EQ(frame.size(), QSize(30, 30));
    int mixed = 0;
    // Inside the square (pixels 5 .. 24), off its outer edges.
    for (int y = 6; y < 24; ++y)
        for (int x = 6; x < 24; ++x) {
            QRgb p = frame.pixel(x, y);
            EXPECT_LE(qGreen(p), tolerance) << "background at " << x << "," << y;
            EXPECT_NEAR(qRed(p) + qBlue(p), 255, tolerance) << x << "," << y;
            if (qRed(p) > tolerance && qBlue(p) > tolerance)
                ++mixed;
        }
    EXPECT_GE(mixed, 18) << "the shared edge's pixels go to both areas";
}

INSTANTIATE_TEST_SUITE_P(Shapes, AbuttingAreas, ::testing::ValuesIn(abuttingCases()),
                         [](const auto& named) { return named.param.name; });

// A posterised picture's way: thousands of small areas in one shape, each
// of its own style, every edge between two of them stored once. Cells of
// 5.5 px put their edges through pixel middles.
TEST(AbuttingAreas, ThousandsOfAreasLeaveNoSeams)
{
    constexpr int columns = 48, rows = 32, side = 110;
    sw::SwfWriter w(6000, 4000);
    w.background({0, 255, 0});
    std::vector<sw::FillSpec> fills;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            fills.push_back(sw::FillSpec::solid((i + j) % 2 ? sw::Color{255, 0, 0} : sw::Color{0, 0, 255}));
    auto cell = [&](int i, int j) -> uint32_t {
        return i < 0 || j < 0 || i >= columns || j >= rows ? 0 : uint32_t(j * columns + i + 1);
    };
    sw::ShapeBuilder s;
    s.fills(fills);
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i < columns; ++i) // rightwards: the cell below on the right
            s.style(cell(i, j - 1), cell(i, j), 0).moveTo(i * side, j * side).lineTo((i + 1) * side, j * side);
    for (int i = 0; i <= columns; ++i)
        for (int j = 0; j < rows; ++j) // downwards: the cell to the left on the right
            s.style(cell(i, j), cell(i - 1, j), 0).moveTo(i * side, j * side).lineTo(i * side, (j + 1) * side);
    w.defineShape(1, s);
    place(w, 1, 1);
    w.showFrame();
    QImage frame = firstFrame(w.bytes());
    ASSERT_EQ(frame.size(), QSize(300, 200));
    int seams = 0, mixed = 0;
    for (int y = 6; y < 5 + rows * side / 20 - 1; ++y)
        for (int x = 6; x < 5 + columns * side / 20 - 1; ++x) {
            QRgb p = frame.pixel(x, y);
            if (qGreen(p) > tolerance || std::abs(qRed(p) + qBlue(p) - 255) > tolerance)
                ++seams;
            mixed += qRed(p) > tolerance && qBlue(p) > tolerance;
        }
    EXPECT_EQ(seams, 0);
    EXPECT_GT(mixed, 5000) << "the edges' pixels go to the areas on both sides";
}

TEST(AbuttingAreas, HalfPixelEdgeSplitsItsColumnEvenly)
{
    sw::SwfWriter w(600, 600);
    w.background({0, 255, 0});
    sw::ShapeBuilder s;
    s.fills({sw::FillSpec::solid({255, 0, 0}), sw::FillSpec::solid({0, 0, 255})});
    abuttingCases()[0].draw(s);
    w.defineShape(1, s);
    place(w, 1, 1);
    w.showFrame();
    QImage frame = firstFrame(w.bytes());
    // The edge at 5 + 10.5 px: column 15 half red, half blue.
    for (int y = 6; y < 24; ++y) {
        QRgb p = frame.pixel(15, y);
        EXPECT_NEAR(qRed(p), 128, tolerance) << y;
        EXPECT_NEAR(qBlue(p), 128, tolerance) << y;
        EXPECT_EQ(frame.pixel(14, y), qRgb(255, 0, 0)) << y;
        EXPECT_EQ(frame.pixel(16, y), qRgb(0, 0, 255)) << y;
    }
}

struct MaskCase {
    std::string name;
    int32_t right;   // the mask's right edge, twips from its left at 0
    double coverage; // of pixel column 5 + right / 20, by the format's geometry
};

void PrintTo(const MaskCase& c, std::ostream* os)
{
    *os << c.name;
}

class MaskEdge : public ::testing::TestWithParam<MaskCase> {};

// A red square seen through a mask whose right edge cuts a pixel column:
// that column is red by the share of it the mask covers, over white.
TEST_P(MaskEdge, LetsThroughTheShareItCovers)
{
    const MaskCase& c = GetParam();
    sw::SwfWriter w(600, 600);
    w.background({255, 255, 255});
    sw::ShapeBuilder mask;
    mask.fills({sw::FillSpec::solid({0, 0, 0})}).style(0, 1, 0).rectangle(0, 0, c.right, 400);
    w.defineShape(1, mask);
    sw::ShapeBuilder red;
    red.fills({sw::FillSpec::solid({255, 0, 0})}).style(0, 1, 0).rectangle(-100, -100, 600, 600);
    w.defineShape(2, red);
    place(w, 1, 1, 2);
    place(w, 2, 2);
    w.showFrame();
    QImage frame = firstFrame(w.bytes());
    ASSERT_EQ(frame.size(), QSize(30, 30));
    const int column = 5 + c.right / 20;
    const int expected = int(255 - c.coverage * 255 + 0.5); // green and blue: white less the red share
    for (int y = 6; y < 24; ++y) {
        EXPECT_EQ(frame.pixel(column - 1, y), qRgb(255, 0, 0)) << y;
        QRgb p = frame.pixel(column, y);
        EXPECT_EQ(qRed(p), 255) << y;
        EXPECT_NEAR(qGreen(p), expected, tolerance) << y;
        EXPECT_NEAR(qBlue(p), expected, tolerance) << y;
        EXPECT_EQ(frame.pixel(column + 1, y), qRgb(255, 255, 255)) << y;
    }
    EXPECT_EQ(frame.pixel(column, 2), qRgb(255, 255, 255)) << "above the mask";
}

INSTANTIATE_TEST_SUITE_P(Edges, MaskEdge,
                         ::testing::Values(MaskCase{"Half", 210, 0.5}, MaskCase{"Quarter", 205, 0.25},
                                           MaskCase{"ThreeQuarters", 215, 0.75}),
                         [](const auto& named) { return named.param.name; });

} // namespace
