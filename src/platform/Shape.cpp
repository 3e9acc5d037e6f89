/*
 * Paints a shape's outline with a one-pixel pen, solid or dashed, and restores the painter
 * afterwards so later drawing keeps its own pen and brush.
 */
#include "platform/Shape.h"

#include <QPen>

#include <algorithm>

namespace quirven::platform {

void Shape::paint(QPainter& painter) const
{
    QPen pen(border);
    pen.setWidth(1);
    pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (form == Form::Rectangle) {
        // The stroked outline spans one pixel beyond the rectangle, so shrinking it keeps a 100 x
        // 50 box inside exactly 100 x 50 pixels.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    } else {
        // A circle's diameter is the box's smaller side, centred in the box.
        const int diameter = std::min(box.width(), box.height());
        QRect circle(0, 0, diameter - 1, diameter - 1);
        circle.moveCenter(box.center());
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Example: a 100 x 60 box gives a 59 x 59 circle rectangle centred on the box.
        painter.drawEllipse(circle);
    }
    painter.restore();
}

} // namespace quirven::platform
