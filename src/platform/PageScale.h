#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

namespace quirven::platform {

// How a page laid out in layout pixels is shown: as laid out where the screen
// has room for it, else the whole page shrunk by one factor. This is the one
// place where layout pixels become shown pixels.
class PageScale {
public:
    PageScale() = default;
    explicit PageScale(double factor) : factor_(factor) {}

    // The scale at which a client area of `layoutClient` whose window's top
    // edge lies `layoutTop` below the top of `available`, with `frame` around
    // it, fits inside `available`. The frame is the window manager's and is
    // never scaled.
    static PageScale fitting(QSize layoutClient, int layoutTop, QMargins frame, QRect available);

    double factor() const { return factor_; }
    bool isIdentity() const { return factor_ == 1.0; }
    bool operator==(const PageScale&) const = default;

    int shown(int layoutPixels) const;
    QSize shown(QSize layout) const;
    // Edges are mapped one by one, so that controls that touch in the layout
    // still touch on screen.
    QRect shown(const QRect& layout) const;

    // Makes `painter`, whose device shows its top-left corner at
    // `shownOrigin` of the page, draw in layout pixels counted from
    // `layoutOrigin` of the page, on the same grid as the rest of the page.
    void drawInLayoutPixels(QPainter& painter, QPoint layoutOrigin, QPoint shownOrigin) const;

private:
    double factor_ = 1.0;
};

} // namespace quirven::platform
