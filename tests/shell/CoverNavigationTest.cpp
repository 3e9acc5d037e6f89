/*
 * Tests where each cover button leads, the Menu and Atras reload of the cover, the logo movie
 * settings, the fixed window size and position, and what leaving or closing the cover tears down.
 */
#include "CoverTestSupport.h"

#include "movie/MovieControl.h"
#include "platform/ContentPath.h"
#include "platform/Label.h"
#include "platform/PageWindow.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QTest>

using namespace std::chrono_literals;
using quirven::testing::CoverTest;

namespace {

struct Target {
    const char* button;
    const char* page;
};

// ADELANTE and B7 both lead to QUIRVEN, and Atras and Menu both lead back to Form1.
const Target Targets[] = {
    {"B1", "Form2"},   {"B2", "PROGRAMA_EVENTO"}, {"B3", "Form3"},    {"B4", "Form5"},
    {"B5", "DirectorioZELT"}, {"B6", "CREDITOS"}, {"B7", "QUIRVEN"},  {"ADELANTE", "QUIRVEN"},
    {"Atras", "Form1"}, {"Menu", "Form1"},
};

TEST_F(CoverTest, EveryButtonLeadsToItsPage)
{
    for (const Target& target : Targets) {
        SCOPED_TRACE(target.button);
        click(target.button);
        EXPECT_STREQ(current().name(), target.page);
        // Going back and moving to the bare page resets every hover, so each click starts from the
        // same state.
        navigator().goTo("Form1");
        moveTo(BarePage);
    }
}

TEST_F(CoverTest, ClickingACaptionDoesNothing)
{
    click("Label4");
    EXPECT_STREQ(current().name(), "Form1");
    EXPECT_EQ(current().timesLoaded(), 1);
}

TEST_F(CoverTest, MenuAndAtrasRestartTheCoverWithoutASecondInitialize)
{
    for (const char* button : {"Menu", "Atras"}) {
        SCOPED_TRACE(button);
        moveOver("B7");
        advanceClock(5s);
        const int loads = current().timesLoaded();
        click(button);

        EXPECT_STREQ(current().name(), "Form1");
        EXPECT_EQ(current().timesInitialized(), 1);
        EXPECT_EQ(current().timesLoaded(), loads + 1);
        EXPECT_EQ(current().label("Label1")->caption(), quirven::platform::TimeText(clock));
        EXPECT_EQ(cover().HORA_ACTUAL, clock);
        EXPECT_EQ(cover().HORA_MAS_TRES, clock + 4s);
        // B7 was hovered before the click and shows its normal image after the reload.
        EXPECT_EQ(shown("B7"), image("Botones/B1.bmp"));
        EXPECT_EQ(current().window()->topTwips(), 0);
        moveTo(BarePage);
    }
}

TEST_F(CoverTest, LoadSetsTheLogoMovieWithoutLooping)
{
    auto* logo = current().movie("punto_logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->movie(), quirven::platform::AppFolder() + "\\SWF\\portada_rollover2.swf");
    EXPECT_FALSE(logo->loop());
    EXPECT_EQ(logo->settings().windowMode, quirven::movie::WindowMode::Transparent);
    EXPECT_TRUE(logo->settings().menu);
}

TEST_F(CoverTest, TheWindowHasThePageSizeAndStandsAtTheTop)
{
    auto* window = current().window();
    EXPECT_EQ(window->windowTitle(), "Portada...");
    // At the 15 twips per pixel that ScreenFit uses, this is 1019 by 731 pixels.
    EXPECT_EQ(window->widthTwips(), 15285);
    EXPECT_EQ(window->heightTwips(), 10965);
    EXPECT_EQ(window->topTwips(), 0);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST_F(CoverTest, LeavingTheCoverStopsItsTimers)
{
    QPointer<quirven::platform::Timer> timer1 = current().timer("Timer1");
    QPointer<QWidget> window = current().window();
    click("B3");
    // The timer is gone as soon as the page is left. The window is deleted only once the deferred
    // deletes are processed.
    EXPECT_TRUE(timer1.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(CoverTest, ClosingTheWindowEndsTheProgram)
{
    current().window()->close();
    EXPECT_TRUE(programEnded);
    // Closing the window also leaves the navigator with no current page.
    EXPECT_EQ(navigator().current(), nullptr);
}

} // namespace
