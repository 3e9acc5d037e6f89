#pragma once

#include <QImage>
#include <QPoint>

namespace quirven::movie {

// Where a frame's pixels are written, by our own fills and by Qt alike: an
// image whose top-left pixel lies at `origin` on the device.
struct Surface {
    QImage* image = nullptr;
    QPoint origin;
};

} // namespace quirven::movie
