#pragma once

#include "layouts/MovieControlSettings.h"

#include <span>

namespace quirven::layouts {

// A colour as the layouts write it: red, green, blue, 0 to 255 each.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb LightGrey{224, 224, 224};
inline constexpr Rgb CaptionGreen{0, 192, 0};
// Paper titles, the cover's clock and the part captions.
inline constexpr Rgb TitleColour{255, 159, 0};
inline constexpr Rgb TitleHoverColour{255, 0, 0};

enum class ControlKind { PictureBox, Label, Shape, Movie, Timer };

// The pointer a control shows: the system's arrow or the program's hand.
enum class Pointer { Arrow, Hand };

enum class ShapeForm { Rectangle, Circle };

struct FontSpec {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
};

// One control of a page's layout. Places and sizes in twips exactly as laid
// out; texts in UTF-8.
struct ControlLayout {
    const char* name = nullptr;
    ControlKind kind = ControlKind::PictureBox;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char* caption = nullptr;     // labels
    FontSpec font{};                   // labels
    Rgb fore{};                        // labels: text; shapes: border
    Rgb back = White;                  // labels and picture boxes
    Pointer pointer = Pointer::Arrow;
    const char* picture = nullptr;     // picture boxes: a stored picture
    int interval = 0;                  // timers, in milliseconds
    ShapeForm shape = ShapeForm::Rectangle;
    bool dashed = false;               // shapes
    const MovieControlSettings* movie = &PageMovieSettings; // movie controls
    int tabIndex = -1;                 // focus order of picture boxes and movies
};

// A page's window and its controls in layout order: a control lies above
// every control listed after it.
struct PageLayout {
    const char* caption = nullptr;
    int clientWidth = 0;               // twips, as laid out
    int clientHeight = 0;
    const char* background = nullptr;  // a stored picture, or none (white)
    const char* icon = nullptr;        // a stored picture
    std::span<const ControlLayout> controls;
};

} // namespace quirven::layouts
