#include "platform/Label.h"

#include <QPainter>

namespace quirven::platform {

Label::Label(QWidget* parent) : Control(parent)
{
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
    // Laid out in the box the layout gives and then shrunk with the page, so
    // that a caption breaks its lines where it does at full size.
    drawInLayoutPixels(painter);
    painter.setPen(fore_);
    painter.setFont(font());
    painter.drawText(layoutRect(), textFlags(), caption_);
}

} // namespace quirven::platform
