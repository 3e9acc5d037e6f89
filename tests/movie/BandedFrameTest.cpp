// A frame with enough to cover that it is painted in bands by several
// painters: every shape keeps its own styles, whatever bands it crosses and
// however many styles the shapes before it have; a painter that fails ends
// the frame with one report.
#include "MovieBytes.h"

#include "swfwriter/SwfWriter.h"

#include "movie/format/ProblemReport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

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

std::vector<uint8_t> gridOfSquaresMovie()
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
    return w.bytes();
}

QImage gridOfSquares()
{
    return firstFrame(gridOfSquaresMovie());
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

namespace {

std::mutex reportedLock;
QStringList reported;

void keepReport(const QString& file, const QString& problem)
{
    std::lock_guard held(reportedLock);
    reported << file + QStringLiteral(": ") + problem;
}

struct Failure {
    const char* when;
    size_t step;
    bool onHelper; // fails on a thread of ours (else on whoever takes the item)
    size_t item;
};

std::atomic<const Failure*> failing{nullptr};
std::atomic<int> itemsSeen{0};
std::atomic<bool> helperStarted{false};

void injectFailure(size_t step, size_t item, int painter)
{
    const Failure& f = *failing.load();
    ++itemsSeen;
    if (f.onHelper) {
        if (painter != 0) {
            helperStarted = true;
            throw std::runtime_error("injected");
        }
        // The calling thread lets a helper reach its first item, so that it
        // is the one to fail; the bound only keeps a broken pool from
        // stopping the test.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!helperStarted && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        return;
    }
    if (step == f.step && item == f.item)
        throw std::runtime_error("injected");
}

} // namespace

TEST(BandedFrame, APainterThatFailsEndsTheFrameWithOneReport)
{
    using namespace quirven::movie;
    auto movie = readMovie(gridOfSquaresMovie()).movie;
    ASSERT_TRUE(movie);
    MoviePlayer player(movie);
    MovieRenderer renderer(movie);
    // Shapes shown before are copied from their kept pixels from then on.
    renderStage(player, renderer);
    const QImage whole = renderStage(player, renderer);
    const Failure failures[] = {
        // Deriving shapes: the other painters wait for every shape.
        {"a helper deriving a shape", 0, true, 0},
        {"the shape in the middle", 0, false, size_t(columns * rows / 2)},
        {"a band in the middle", 1, false, 3},
    };
    setProblemReporter(keepReport);
    for (const Failure& f : failures) {
        reported.clear();
        itemsSeen = 0;
        helperStarted = false;
        failing = &f;
        BandPainters::beforeItem = injectFailure;
        renderStage(player, renderer);
        BandPainters::beforeItem = nullptr;
        EXPECT_GT(itemsSeen.load(), 0) << f.when << ": the frame was not painted in bands";
        ASSERT_EQ(reported.size(), 1) << f.when << ": " << reported.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(reported.front().contains(QStringLiteral("injected"))) << reported.front().toStdString();
        // Nothing of the failed frame is left behind in the painters.
        EXPECT_EQ(renderStage(player, renderer), whole) << f.when;
    }
    setProblemReporter(nullptr);
}
