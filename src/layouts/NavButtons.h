#pragma once

#include "layouts/LayoutTypes.h"

namespace quirven::layouts {

// The navigation buttons Menu, Atras and ADELANTE look the same wherever they
// appear. Pages differ in where they lay them out, the pointer over them, and
// whether their layout gives them a tab index (otherwise they take their
// place in the layout's order).
constexpr ControlLayout navButton(const char* name, const char* picture, int left, int top, Pointer pointer,
                                  int tabIndex)
{
    return {.name = name, .kind = ControlKind::PictureBox, .left = left, .top = top, .width = 615, .height = 615,
            .back = White, .pointer = pointer, .picture = picture, .tabIndex = tabIndex};
}
constexpr ControlLayout menuButton(int left, int top, Pointer pointer = Pointer::Hand, int tabIndex = -1)
{
    return navButton("Menu", "nav-menu", left, top, pointer, tabIndex);
}
constexpr ControlLayout atrasButton(int left, int top, Pointer pointer = Pointer::Hand, int tabIndex = -1)
{
    return navButton("Atras", "nav-atras", left, top, pointer, tabIndex);
}
constexpr ControlLayout adelanteButton(int left, int top, Pointer pointer = Pointer::Hand, int tabIndex = -1)
{
    return navButton("ADELANTE", "nav-adelante", left, top, pointer, tabIndex);
}

// The common row near the bottom right of a page, where the Load of many
// pages moves the navigation buttons, in twips. The presentation and sponsors
// pages are laid out in it.
inline constexpr int NavRowTop = 9360;
inline constexpr int NavRowMenuLeft = 12000;
inline constexpr int NavRowAtrasLeft = 12720;
inline constexpr int NavRowAdelanteLeft = 13440;

struct NavButtonPlace {
    const char* button;
    int left;
    int top;
};

inline constexpr NavButtonPlace NavButtonRow[] = {
    {"Menu", NavRowMenuLeft, NavRowTop},
    {"Atras", NavRowAtrasLeft, NavRowTop},
    {"ADELANTE", NavRowAdelanteLeft, NavRowTop},
};

} // namespace quirven::layouts
