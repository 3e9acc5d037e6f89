#pragma once

#include "layouts/LayoutTypes.h"
#include "layouts/NavButtons.h"

#include <span>

namespace quirven::layouts {

// One paper on a list page: its title label and the document it opens.
// The document path is prefix, author part and suffix joined with nothing in
// between; the author part is content of the proceedings, kept apart so that
// the fixed parts read as the catalogue gives them.
struct PaperTitle {
    const char* control = nullptr;
    int top = 0;       // twips; the left edge is the page's
    int width = 0;
    int height = 0;
    const char* caption = nullptr;  // exactly as stored, blanks included
    const char* prefix = nullptr;   // begins with a backslash, under \pdf\ .
    const char* author = nullptr;
    const char* suffix = nullptr;
};

// A paper list page as laid out: its window, the controls that are not
// titles (emblem, part caption, frame, navigation buttons) in layout order,
// and its titles from top to bottom.
struct PaperList {
    const char* caption = nullptr;
    int clientWidth = 0;               // twips, as laid out
    int clientHeight = 0;
    const char* background = nullptr;  // a stored picture, or none
    const char* icon = nullptr;
    std::span<const ControlLayout> controls;
    int titleLeft = 0;                 // twips, the same for every title
    FontSpec titleFont{};
    std::span<const PaperTitle> titles;
    // Controls in the order the bare page's MouseMove sets them back to
    // TitleColour, where that is not the order of `titles`.
    std::span<const char* const> resetOrder{};
};

inline constexpr FontSpec TitleFont{"Gill Sans MT", 9.75, true};
inline constexpr FontSpec PartCaptionFont{"Gill Sans MT", 15.75, true};

// The controls that recur on the list pages, written once.

// The emblem E1 carries a custom-pointer setting without an image: the
// pointer over it is the arrow.
constexpr ControlLayout emblem(const char* picture, int left = 720, int top = 3840, int width = 2655,
                               int height = 2775)
{
    return {.name = "E1", .kind = ControlKind::PictureBox, .left = left, .top = top, .width = width,
            .height = height, .back = LightGrey, .pointer = Pointer::Arrow, .picture = picture};
}

// Label2 of the two-part axes: shows the hand, yet handles no event.
constexpr ControlLayout partCaption(const char* caption)
{
    return {.name = "Label2", .kind = ControlKind::Label, .left = 7560, .top = 1560, .width = 2925, .height = 615,
            .caption = caption, .font = PartCaptionFont, .fore = TitleColour, .back = White,
            .pointer = Pointer::Hand};
}

} // namespace quirven::layouts
