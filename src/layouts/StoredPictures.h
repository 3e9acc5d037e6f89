#pragma once

#include <QIcon>
#include <QImage>
#include <QPoint>

namespace quirven::layouts {

// A picture stored with the layouts, by name ("cover-background",
// "catalogue-background", "directorio-background", "icon", "nav-menu",
// "nav-atras", "nav-adelante", "emblem-axis1" to "emblem-axis6",
// "emblem-keynote", "hand-cursor"). Each is decoded once and shared.
const QImage& storedPicture(const char* name);

// A stored picture as a window icon, made once and shared by every window
// that shows it: Qt keeps the sizes it derives from an icon in its pixmap
// cache under the icon's own key, so an icon made per window would leave new
// copies behind on every page load.
const QIcon& storedIcon(const char* name);

// The program's one custom pointer: a 32 x 32 two-colour hand.
const QImage& handCursorPicture();
inline constexpr QPoint HandCursorHotSpot{17, 3};

} // namespace quirven::layouts
