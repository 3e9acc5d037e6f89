#include "platform/PictureBox.h"

#include <QPainter>

namespace quirven::platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const std::optional<QImage>& picture)
{
    if (!picture)
        return;
    picture_ = *picture;
    update();
}

void PictureBox::setBackColor(const QColor& colour)
{
    back_ = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (!picture_.isNull())
        painter.drawImage(QPoint(0, 0), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    click_.press(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.release(this, event) && onClick)
        onClick();
}

void PictureBox::mouseMoveEvent(QMouseEvent*)
{
    if (onMouseMove)
        onMouseMove();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Switching to another program keeps the focus where it was.
    if (event->reason() != Qt::ActiveWindowFocusReason && onLostFocus)
        onLostFocus();
}

} // namespace quirven::platform
