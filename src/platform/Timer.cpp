/*
 * Wraps a precise QTimer whose timeout calls onTimer when one is set; every change of interval or
 * enabled state goes through restart.
 */
#include "platform/Timer.h"

namespace quirven::platform {

Timer::Timer(int intervalMs, QObject* owner) : QObject(owner), interval_(intervalMs)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
    });
    // Enabled by default, so a timer with a positive interval runs from construction.
    restart();
}

void Timer::setInterval(int ms)
{
    // Setting even the same interval starts the count again; 0 or less stops the timer.
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    // Enabling a running timer leaves it running.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void Timer::restart()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace quirven::platform
