#include "platform/Clock.h"

#include <cmath>
#include <ctime>

namespace quirven::platform {

namespace {

std::function<DateTime()>& clockSource()
{
    static std::function<DateTime()> source;
    return source;
}

QString formatLocal(DateTime date, const char* format)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[128];
    const std::size_t length = std::strftime(text, sizeof text, format, &local);
    return QString::fromLocal8Bit(text, qsizetype(length));
}

} // namespace

DateTime Now()
{
    if (clockSource())
        return clockSource()();
    return std::chrono::system_clock::now();
}

void setClockForTesting(std::function<DateTime()> clock)
{
    clockSource() = std::move(clock);
}

DateTime DateAddSeconds(DateTime date, double seconds)
{
    // llround rounds halves away from zero: 1.5 seconds adds 2, and -1.5 adds -2.
    return date + std::chrono::seconds(std::llround(seconds));
}

QString TimeText(DateTime date)
{
    return formatLocal(date, "%X");
}

QString DateText(DateTime date)
{
    return formatLocal(date, "%x");
}

} // namespace quirven::platform
