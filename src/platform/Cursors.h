#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>

namespace quirven::platform {

// A two-colour cursor from a picture in which black and white pixels are the
// cursor and transparent pixels let the screen show through.
QCursor makeTwoColourCursor(const QImage& picture, QPoint hotSpot);

} // namespace quirven::platform
