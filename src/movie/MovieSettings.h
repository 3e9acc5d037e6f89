#pragma once

#include <string_view>

namespace quirven::movie {

// How the control meets the page behind it. Opaque draws as Window here.
enum class WindowMode { Window, Opaque, Transparent };

// The control's drawing quality. This player draws every quality but Low
// with antialiasing.
enum class Quality { Low, AutoLow, AutoHigh, Medium, High, Best };

// The stored settings the control acts on. A page's layout keeps them as
// the control's published texts; whoever builds the control turns them into
// these once.
struct MovieSettings {
    WindowMode windowMode = WindowMode::Window;
    Quality quality = Quality::High;
    bool loop = true;
    bool menu = true; // the control's own right-click menu
};

// The control's published names ("Transparent", "High"), matched without
// regard to case as the control matched them; a name it does not know
// gives its default, as it did.
WindowMode windowModeNamed(std::string_view name);
Quality qualityNamed(std::string_view name);

} // namespace quirven::movie
