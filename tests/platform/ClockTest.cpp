/*
 * Tests the platform clock. Adding fractional seconds rounds to whole ones, and the time and date
 * texts follow the C library's locale and time zone. A function set for testing replaces Now until
 * an empty one restores the real clock.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace std::chrono;
using namespace quirven::platform;

namespace {

const DateTime Noonish = sys_days{year{2024} / 3 / 5} + hours{14} + minutes{7} + seconds{9};

TEST(Clock, FractionalSecondsAreMadeWhole)
{
    // 3.8 seconds becomes 4 and 3.4 becomes 3: the nearest whole second.
    EXPECT_EQ(DateAddSeconds(Noonish, 3.8), Noonish + seconds{4});
    EXPECT_EQ(DateAddSeconds(Noonish, 3.4), Noonish + seconds{3});
}

TEST(Clock, TimeTextKeepsTheSecondsAndNoZone)
{
    // The C library's locale of the tests is C.UTF-8: "%X" is HH:MM:SS.
    ASSERT_TRUE(std::setlocale(LC_ALL, "C.UTF-8"));
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(TimeText(Noonish), "14:07:09");
    // In the C locale "%x" gives month, day and a two-digit year.
    EXPECT_EQ(DateText(Noonish), "03/05/24");
}

TEST(Clock, TestsCanSetTheTime)
{
    setClockForTesting([] { return Noonish; });
    EXPECT_EQ(Now(), Noonish);
    // An empty function restores the real clock, which no longer gives the fixed moment.
    setClockForTesting({});
    EXPECT_NE(Now(), Noonish);
}

} // namespace
