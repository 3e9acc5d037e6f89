// The movie control at rest: its clock runs only while something on the
// stage can still change, starts again on whatever sets the movie going,
// and a frame the same as the one shown is not painted again.
#include "MovieFiles.h"
#include "TestShapes.h"

#include "movie/MovieControl.h"
#include "swfwriter/SwfWriter.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>

using namespace quirven::movie;
namespace sw = quirven::swfwriter;

namespace {

using quirven::movie::test::at;
using quirven::movie::test::CoverSettings;
using quirven::movie::test::PageSettings;

sw::ShapeBuilder square()
{
    return quirven::movie::test::square({255, 0, 0});
}

// A sprite (id 5) that moves its square over four frames and stops on its
// last one, or goes round forever.
void defineSprite(sw::SwfWriter& w, bool stopsAtEnd)
{
    w.defineShape(1, square());
    sw::TagStream body;
    for (int f = 0; f < 4; ++f) {
        body.place(at(1, f == 0 ? 1 : 0, 100 * f, f > 0));
        if (f == 3 && stopsAtEnd)
            body.actions({0x07});
        body.showFrame();
    }
    body.end();
    w.defineSprite(5, body, 4);
}

// Three frames, the sprite at depth 1, then at depth 2, then at depth 1
// again: every frame starts a fresh copy of it, so going to any frame sets
// something going.
std::vector<uint8_t> spriteHopping(bool spriteStops, bool stopAction)
{
    sw::SwfWriter w(4000, 4000);
    defineSprite(w, spriteStops);
    w.place(at(1, 5, 0));
    w.showFrame();
    w.remove(1);
    w.place(at(2, 5, 500));
    w.showFrame();
    w.remove(2);
    w.place(at(1, 5, 1000));
    if (stopAction)
        w.actions({0x07});
    w.showFrame();
    return w.bytes();
}

// Five frames of one square moving; with a stop action on the third.
std::vector<uint8_t> movingSquare(bool stopOnThird)
{
    sw::SwfWriter w(4000, 4000);
    w.defineShape(1, square());
    for (int f = 0; f < 5; ++f) {
        w.place(at(1, f == 0 ? 1 : 0, 100 * f, f > 0));
        if (f == 2 && stopOnThird)
            w.actions({0x07});
        w.showFrame();
    }
    return w.bytes();
}

// Ticks as the clock would until it stops; false if it never does.
bool tickUntilRest(MovieControl& control)
{
    for (int tick = 0; tick < 100 && control.clockRunning(); ++tick)
        control.advanceFrame();
    return !control.clockRunning();
}

class MovieClock : public quirven::movie::test::MovieFileTest {};

TEST_F(MovieClock, StopsOnTheLastFrameWithLoopFalse)
{
    MovieControl control(PageSettings); // Loop False
    control.setMovie(write("m.swf", movingSquare(false)));
    ASSERT_TRUE(control.clockRunning());
    ASSERT_TRUE(tickUntilRest(control));
    EXPECT_EQ(control.currentFrame(), 5);
    EXPECT_FALSE(control.isPlaying());
}

TEST_F(MovieClock, StopsOnAStopAction)
{
    MovieControl control(CoverSettings); // Loop True: only the action stops it
    control.setMovie(write("m.swf", movingSquare(true)));
    ASSERT_TRUE(tickUntilRest(control));
    EXPECT_EQ(control.currentFrame(), 3);
}

TEST_F(MovieClock, RunsWhileASpriteOnTheStageStillPlays)
{
    MovieControl control(PageSettings);
    control.setMovie(write("m.swf", spriteHopping(false, true)));
    for (int tick = 0; tick < 50; ++tick)
        control.advanceFrame();
    EXPECT_FALSE(control.isPlaying()) << "the main timeline has stopped";
    EXPECT_TRUE(control.clockRunning()) << "its sprite goes round forever";
}

TEST_F(MovieClock, AMovieOfOneStillFrameNeverStartsIt)
{
    sw::SwfWriter w(4000, 4000);
    w.defineShape(1, square());
    w.place(at(1, 1, 0));
    w.showFrame();
    MovieControl control(CoverSettings);
    control.setMovie(write("m.swf", w.bytes()));
    ASSERT_TRUE(control.hasMovie());
    EXPECT_FALSE(control.clockRunning());
}

struct Restart {
    const char* event;
    std::function<void(MovieControl&, const QString& file)> apply;
    bool stopAction;      // else Loop False holds the last frame
    bool restsAgain = true;
};

void PrintTo(const Restart& restart, std::ostream* out)
{
    *out << restart.event;
}

class MovieClockRestarts : public quirven::movie::test::MovieFileTest,
                           public ::testing::WithParamInterface<Restart> {};

TEST_P(MovieClockRestarts, FromRest)
{
    MovieControl control(PageSettings);
    const QString file = write("m.swf", spriteHopping(true, GetParam().stopAction));
    control.setMovie(file);
    ASSERT_TRUE(tickUntilRest(control));
    ASSERT_EQ(control.currentFrame(), 3);
    // Forward needs a frame to go to.
    if (std::string(GetParam().event) == "forward") {
        control.back();
        ASSERT_TRUE(tickUntilRest(control));
        ASSERT_EQ(control.currentFrame(), 2);
    }
    GetParam().apply(control, file);
    EXPECT_TRUE(control.clockRunning());
    if (GetParam().restsAgain) {
        EXPECT_TRUE(tickUntilRest(control)) << "and it comes to rest again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, MovieClockRestarts,
    ::testing::Values(
        Restart{"newMovie", [](MovieControl& c, const QString& file) { c.setMovie(file); }, true},
        Restart{"loopTrue", [](MovieControl& c, const QString&) { c.setLoop(true); }, false, false},
        Restart{"play", [](MovieControl& c, const QString&) { c.play(); }, true},
        Restart{"rewind", [](MovieControl& c, const QString&) { c.rewind(); }, true},
        Restart{"forward", [](MovieControl& c, const QString&) { c.forward(); }, true},
        Restart{"back", [](MovieControl& c, const QString&) { c.back(); }, true}),
    [](const auto& test) { return std::string(test.param.event); });

TEST_F(MovieClock, LoopTrueOnAMovieHeldAtItsEndLoopsOn)
{
    MovieControl control(PageSettings);
    control.setMovie(write("m.swf", movingSquare(false)));
    ASSERT_TRUE(tickUntilRest(control));
    control.setLoop(true);
    control.advanceFrame();
    EXPECT_EQ(control.currentFrame(), 1);
    EXPECT_TRUE(control.clockRunning());
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(MovieClock, AFrameLikeTheOneShownIsNotPaintedAgain)
{
    // Frames 2 to 5 add nothing: the picture never changes after the first.
    sw::SwfWriter still(4000, 4000);
    still.defineShape(1, square());
    still.place(at(1, 1, 0));
    for (int f = 0; f < 5; ++f)
        still.showFrame();
    QWidget page;
    page.resize(200, 200);
    auto* control = new MovieControl(CoverSettings, &page);
    control->setGeometry(0, 0, 200, 200);
    page.show();
    control->setMovie(write("still.swf", still.bytes()));
    QApplication::processEvents();
    PaintCounter counter(*control);
    control->advanceFrame();
    control->advanceFrame();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    control->setMovie(write("moving.swf", movingSquare(false)));
    QApplication::processEvents();
    counter.paints = 0;
    control->advanceFrame();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1) << "a frame that moves something is painted";
}

} // namespace
