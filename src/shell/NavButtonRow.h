#pragma once

namespace quirven::shell {

// The common place of the navigation buttons near the bottom right of a
// page, in pixels.
struct NavButtonPlace {
    const char* button;
    int left;
    int top;
};

inline constexpr NavButtonPlace NavButtonRow[] = {
    {"Menu", 800, 624},
    {"Atras", 848, 624},
    {"ADELANTE", 896, 624},
};

} // namespace quirven::shell
