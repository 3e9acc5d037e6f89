#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace quirven::platform {

using DateTime = std::chrono::system_clock::time_point;

// The current date and time. Tests put a clock of their own in its place.
DateTime Now();
void setClockForTesting(std::function<DateTime()> clock);

// A date advanced by a number of seconds; a fraction is rounded to the
// nearest whole second, as the old clock arithmetic did.
DateTime DateAddSeconds(DateTime date, double seconds);

// Text in the user's regional format (the C library's locale): the time with
// seconds ("14:07:09"), the date ("05/03/24" in es_ES).
QString TimeText(DateTime date);
QString DateText(DateTime date);

} // namespace quirven::platform
