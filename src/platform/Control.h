#pragma once

#include "platform/ControlEvents.h"

#include <QWidget>

class QPainter;

namespace quirven::platform {

// What every clickable control of a page does with the mouse. MouseMove
// comes while the pointer moves over the control, whatever its buttons;
// Click is the left button pressed and released over the same control. The
// moves stay with the control: the page behind it sees none.
class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent);

    Handler onClick;
    Handler onMouseMove;

protected:
    // The control's box in layout pixels, and a painter turned to draw in
    // them however the page is shown.
    QRect layoutRect() const;
    void drawInLayoutPixels(QPainter& painter) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The second press of a double click is no new press: one Click only.
    void mouseDoubleClickEvent(QMouseEvent*) override {}

private:
    bool pressed_ = false;
};

} // namespace quirven::platform
