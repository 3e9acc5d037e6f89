#pragma once

#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace quirven::platform {

using Handler = std::function<void()>;

// Click as the pages know it: the left button pressed and released over the
// same control.
class ClickTracker {
public:
    void press(const QMouseEvent* event)
    {
        pressed_ = event->button() == Qt::LeftButton;
    }
    bool release(const QWidget* control, const QMouseEvent* event)
    {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           control->rect().contains(event->position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};

} // namespace quirven::platform
