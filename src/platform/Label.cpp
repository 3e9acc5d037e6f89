#include "platform/Label.h"

#include <QPainter>

namespace quirven::platform {

Label::Label(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Label::setForeColor(const QColor& colour)
{
    if (fore_ == colour)
        return;
    fore_ = colour;
    update();
}

void Label::setBackColor(const QColor& colour)
{
    back_ = colour;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    painter.setPen(fore_);
    painter.setFont(font());
    painter.drawText(rect(), textFlags(), caption_);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    click_.press(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.release(this, event) && onClick)
        onClick();
}

void Label::mouseMoveEvent(QMouseEvent*)
{
    if (onMouseMove)
        onMouseMove();
}

} // namespace quirven::platform
