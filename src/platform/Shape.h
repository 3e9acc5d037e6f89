#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace quirven::platform {

// An outline drawn on the page surface. Shapes take no mouse events: the
// pointer over one is over the bare page.
struct Shape {
    enum class Form { Rectangle, Circle };
    Form form = Form::Rectangle;
    QRect box;          // pixels
    QColor border;
    bool dashed = false;

    void paint(QPainter& painter) const;
};

} // namespace quirven::platform
