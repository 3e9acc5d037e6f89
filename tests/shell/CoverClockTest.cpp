#include "CoverTestSupport.h"

#include "platform/Label.h"
#include "platform/Timer.h"

#include <QTest>

using namespace std::chrono_literals;
using quirven::testing::CoverTest;

namespace {

TEST_F(CoverTest, LoadWritesTimeAndDateBeforeTheFirstDraw)
{
    EXPECT_EQ(current().label("Label1")->caption(), quirven::platform::TimeText(clock));
    EXPECT_EQ(current().label("Label2")->caption(), quirven::platform::DateText(clock));
    EXPECT_NE(current().label("Label1")->caption(), "Label1");
}

TEST_F(CoverTest, TheClockGoesOnPastMidnightWhileTheDateStaysThatOfTheLoad)
{
    const QString dateAtLoad = current().label("Label2")->caption();
    advanceClock(10h);  // 14:07:09 to 00:07:09 of the next day
    // The handler is called directly instead of waiting for a real 1000 ms tick.
    cover().Timer2_Timer();
    EXPECT_EQ(current().label("Label1")->caption(), quirven::platform::TimeText(clock));
    EXPECT_EQ(current().label("Label2")->caption(), dateAtLoad);
    // This proves the day really changed, so the date equality above is not just a coincidence.
    EXPECT_NE(quirven::platform::DateText(clock), dateAtLoad);
}

TEST_F(CoverTest, TimersRunAtTheirIntervalsFromTheLoad)
{
    EXPECT_EQ(current().timer("Timer1")->interval(), 3500);
    EXPECT_EQ(current().timer("Timer2")->interval(), 1000);
    EXPECT_TRUE(current().timer("Timer1")->isRunning());
    EXPECT_TRUE(current().timer("Timer2")->isRunning());
}

TEST_F(CoverTest, Timer2IsWiredToTheClockLabel)
{
    advanceClock(1h);
    const QString later = quirven::platform::TimeText(clock);
    // Here the real Timer2 must fire: waiting up to 3000 ms gives it about three 1000 ms ticks to
    // write the new time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return current().label("Label1")->caption() == later; }, 3000));
}

TEST_F(CoverTest, RestoreTicksOnlyRecordTheTimeBeforeTheRestoreTime)
{
    moveOver("B3");
    // At 3.5 s after load the tick still falls before HORA_MAS_TRES, which is load plus 4 s. It
    // only records HORA_TIMER, and B3 keeps its hover image.
    advanceClock(3500ms);
    cover().Timer1_Timer();
    EXPECT_EQ(cover().HORA_TIMER, clock);
    EXPECT_EQ(shown("B3"), image("Botones/B2.bmp"));
}

TEST_F(CoverTest, FromTheRestoreTimeEveryTickRestoresSixButtonsAndMenu)
{
    EXPECT_EQ(cover().HORA_MAS_TRES, cover().HORA_ACTUAL + 4s);  // 3.8 made whole

    // Each pass adds 3.5 s, so the ticks come at 3.5, 7, 10.5, 14 and 17.5 s. Only the first tick
    // is before the 4 s restore time, so B3 is restored at 7 s and Menu at its own tick.
    for (const char* control : {"B3", "Menu", "B7", "Atras", "ADELANTE"}) {
        moveOver(control);
        // the next tick, after the restore time
        advanceClock(3500ms);
        cover().Timer1_Timer();
    }
    EXPECT_EQ(shown("B3"), image("Botones/B1.bmp"));
    EXPECT_EQ(shown("Menu"), image("Botones/MENU1.bmp"));
    // B7, Atras and ADELANTE are no business of the restore.
    EXPECT_EQ(shown("B7"), image("Botones/B2.bmp"));
    EXPECT_EQ(shown("Atras"), image("Botones/A2.bmp"));
    EXPECT_EQ(shown("ADELANTE"), image("Botones/AD2.bmp"));

    // and every later tick does it again
    moveOver("B1");
    advanceClock(3500ms);
    cover().Timer1_Timer();
    // B1, hovered after the fifth tick, is restored by the sixth tick at 21 s.
    EXPECT_EQ(shown("B1"), image("Botones/B1.bmp"));
}

} // namespace
