// A frame with enough to cover that it is painted in bands by several
// painters: every shape keeps its own styles, whatever bands it crosses and
// however many styles the shapes before it have.
#include "MovieBytes.h"

#include "swfwriter/SwfWriter.h"

#include <gtest/gtest.h>

using quirven::movie::test::firstFrame;
namespace sw = quirven::swfwriter;

namespace {

constexpr int columns = 5, rows = 4;
constexpr int cellPixels = 200, squarePixels = 160, inset = 20;
constexpr int side = squarePixels * 20; // twips

enum class Kind { TwoAreasAndLine, OneArea, OneAreaAndLine };

Kind kindOf(int i)
{
    return Kind(i % 3);
}

sw::Color leftColor(int i)
{
    return {200, uint8_t(i * 10), 0};
}
sw::Color rightColor(int i)
{
    return {0, uint8_t(i * 10), 200};
}

// A square 160 px wide; for TwoAreasAndLine its left half is fill 1 and its
// right half fill 2, and a 2 px black line runs round its outside edges.
sw::ShapeBuilder square(int i)
{
    sw::ShapeBuilder s;
    const int half = side / 2;
    switch (kindOf(i)) {
    case Kind::TwoAreasAndLine:
        s.fills({sw::FillSpec::solid(leftColor(i)), sw::FillSpec::solid(rightColor(i))}).lines({{40, {0, 0, 0}}});
        s.style(0, 1, 1).moveTo(0, 0).lineTo(half, 0);
        s.style(2, 1, 0).lineTo(half, side);
        s.style(0, 1, 1).lineTo(0, side).lineTo(0, 0);
        s.style(0, 2, 1).moveTo(half, 0).lineTo(side, 0).lineTo(side, side).lineTo(half, side);
        break;
    case Kind::OneArea: s.fills({sw::FillSpec::solid(leftColor(i))}).style(0, 1, 0).rectangle(0, 0, side, side); break;
    case Kind::OneAreaAndLine:
        s.fills({sw::FillSpec::solid(leftColor(i))}).lines({{40, {0, 0, 0}}}).style(0, 1, 1).rectangle(0, 0, side, side);
        break;
    }
    return s;
}

QImage gridOfSquares()
{
    sw::SwfWriter w(columns * cellPixels * 20, rows * cellPixels * 20);
    w.background({255, 255, 255});
    for (int i = 0; i < columns * rows; ++i) {
        w.defineShape(uint16_t(i + 1), square(i));
        sw::Placement p;
        p.depth = uint16_t(i + 1);
        p.characterId = uint16_t(i + 1);
        p.hasMatrix = true;
        p.matrix = sw::Transform::translate((i % columns * cellPixels + inset) * 20, (i / columns * cellPixels + inset) * 20);
        w.place(p);
    }
    w.showFrame();
    return firstFrame(w.bytes());
}

void expectColor(const QImage& frame, int x, int y, sw::Color c, int square)
{
    const QRgb p = frame.pixel(x, y);
    EXPECT_NEAR(qRed(p), c.r, 1) << "square " << square << " at " << x << ", " << y;
    EXPECT_NEAR(qGreen(p), c.g, 1) << "square " << square << " at " << x << ", " << y;
    EXPECT_NEAR(qBlue(p), c.b, 1) << "square " << square << " at " << x << ", " << y;
}

} // namespace

TEST(BandedFrame, EverySquareKeepsItsOwnFillsAndLine)
{
    const QImage frame = gridOfSquares();
    ASSERT_EQ(frame.size(), QSize(columns * cellPixels, rows * cellPixels));
    const sw::Color black{0, 0, 0}, white{255, 255, 255};
    for (int i = 0; i < columns * rows; ++i) {
        const int x0 = i % columns * cellPixels + inset, y0 = i / columns * cellPixels + inset;
        // Rows through the top, the middle and the bottom of the square, so
        // that squares crossing a band's edge are looked at on both sides.
        for (int y : {y0 + 4, y0 + squarePixels / 2, y0 + squarePixels - 4}) {
            const bool twoAreas = kindOf(i) == Kind::TwoAreasAndLine, lined = kindOf(i) != Kind::OneArea;
            expectColor(frame, x0 + squarePixels / 4, y, leftColor(i), i);
            expectColor(frame, x0 + squarePixels * 3 / 4, y, twoAreas ? rightColor(i) : leftColor(i), i);
            // The line's 2 px lie across the square's left edge.
            expectColor(frame, x0 - 1, y, lined ? black : white, i);
            expectColor(frame, x0, y, lined ? black : leftColor(i), i);
            expectColor(frame, x0 - 2, y, white, i);
        }
    }
}
