#include "platform/Control.h"

#include <QMouseEvent>

namespace quirven::platform {

Control::Control(QWidget* parent) : QWidget(parent)
{
    // Without tracking a control would swallow button-less moves, so that
    // neither it nor the page got them.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Control::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && onClick)
        onClick();
}

void Control::mouseMoveEvent(QMouseEvent*)
{
    if (onMouseMove)
        onMouseMove();
}

} // namespace quirven::platform
