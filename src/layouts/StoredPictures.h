#pragma once

#include <QImage>
#include <QPoint>

namespace quirven::layouts {

// A picture stored with the layouts, by name ("cover-background",
// "catalogue-background", "directorio-background", "icon", "nav-menu",
// "nav-atras", "nav-adelante", "emblem-axis1" to "emblem-axis6",
// "emblem-keynote", "hand-cursor"). Each is decoded once and shared.
const QImage& storedPicture(const char* name);

// The program's one custom pointer: a 32 x 32 two-colour hand.
const QImage& handCursorPicture();
inline constexpr QPoint HandCursorHotSpot{17, 3};

} // namespace quirven::layouts
