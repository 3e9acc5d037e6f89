#include "platform/PictureBox.h"

#include <QFocusEvent>
#include <QPainter>

namespace quirven::platform {

PictureBox::PictureBox(QWidget* parent) : Control(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const std::optional<QImage>& picture)
{
    // No test for a picture already shown: the bare-page resets hand every
    // button its normal picture on each move, and comparing the pixels costs
    // more than painting them again.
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
    if (!picture_.isNull()) {
        drawInLayoutPixels(painter);
        painter.drawImage(QPoint(0, 0), picture_);
    }
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Switching to another program keeps the focus where it was.
    if (event->reason() != Qt::ActiveWindowFocusReason && onLostFocus)
        onLostFocus();
}

} // namespace quirven::platform
