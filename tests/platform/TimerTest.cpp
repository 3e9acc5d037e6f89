/*
 * Checks that Timer repeats at its interval, stops on a zero interval or on disabling, starts
 * again when enabled, and is deleted with its QObject owner.
 */
#include "platform/Timer.h"

#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

using quirven::platform::Timer;

namespace {

TEST(Timer, TicksOncePerIntervalWhileEnabled)
{
    QObject owner;
    Timer timer(20, &owner);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    // qWaitFor runs the event loop for up to 2000 ms. Two ticks at 20 ms show that the timer
    // repeats rather than firing once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
}

TEST(Timer, AnIntervalOfZeroOrDisablingStopsIt)
{
    QObject owner;
    Timer timer(1000, &owner);
    EXPECT_TRUE(timer.isRunning());
    timer.setInterval(0);
    EXPECT_FALSE(timer.isRunning());
    timer.setInterval(1000);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isRunning());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isRunning());
}

TEST(Timer, DiesWithItsOwner)
{
    auto* owner = new QObject;
    QPointer<Timer> timer = new Timer(1000, owner);
    delete owner;
    EXPECT_TRUE(timer.isNull());
}

} // namespace
