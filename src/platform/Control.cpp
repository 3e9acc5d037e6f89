/*
 * Turns a page control's mouse input into the page's two events: a left press is remembered until
 * its release, which raises onClick only when released inside the control, and every move goes to
 * onMouseMove. Layout box and painting defer to the parent PageWindow when the parent is one.
 */
#include "platform/Control.h"

#include "platform/PageWindow.h"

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

QRect Control::layoutRect() const
{
    const auto* page = qobject_cast<const PageWindow*>(parentWidget());
    return page ? QRect(QPoint(0, 0), page->layoutPlaceOf(*this).size()) : rect();
}

void Control::drawInLayoutPixels(QPainter& painter) const
{
    if (const auto* page = qobject_cast<const PageWindow*>(parentWidget()))
        page->drawInLayoutPixels(painter, *this);
}

void Control::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that began with another button, or a release off the control, gives no Click.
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
