#pragma once

#include "platform/ControlEvents.h"

#include <QObject>
#include <QTimer>

namespace quirven::platform {

// A timer control: raises Timer once per interval while enabled. An
// interval of 0 means stopped. It belongs to its page's window and dies
// with it.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(int intervalMs, QObject* owner);

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isRunning() const { return timer_.isActive(); }

    Handler onTimer;

private:
    void restart();

    QTimer timer_;
    int interval_;
    bool enabled_ = true;
};

} // namespace quirven::platform
