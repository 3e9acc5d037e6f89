#include "layouts/IndexLayout.h"

namespace quirven::layouts {

namespace {

using enum ControlKind;

constexpr Rgb CircleGreen{0, 255, 0};

// E1 is listed before TITULO so that it lies above the movie where the two
// overlap (the movie's bottom 240 twips): the image stays whole and clickable.
constexpr ControlLayout Controls[] = {
    {.name = "E1", .kind = PictureBox, .left = 6600, .top = 1440, .width = 2655, .height = 2775,
     .back = LightGrey, .pointer = Pointer::Hand, .picture = "emblem-axis1"},
    {.name = "E2", .kind = PictureBox, .left = 9600, .top = 2880, .width = 2655, .height = 2775,
     .back = LightGrey, .pointer = Pointer::Hand, .picture = "emblem-axis2"},
    {.name = "E3", .kind = PictureBox, .left = 9600, .top = 6360, .width = 2655, .height = 2775,
     .back = LightGrey, .pointer = Pointer::Hand, .picture = "emblem-axis3"},
    {.name = "E4", .kind = PictureBox, .left = 6600, .top = 7440, .width = 2655, .height = 2775,
     .back = LightGrey, .pointer = Pointer::Hand, .picture = "emblem-axis4"},
    {.name = "E5", .kind = PictureBox, .left = 3600, .top = 6360, .width = 2655, .height = 2775,
     .back = LightGrey, .pointer = Pointer::Hand, .picture = "emblem-axis5"},
    {.name = "E6", .kind = PictureBox, .left = 3480, .top = 2880, .width = 2655, .height = 2775,
     .back = LightGrey, .pointer = Pointer::Hand, .picture = "emblem-axis6"},
    {.name = "Picture1", .kind = PictureBox, .left = 6600, .top = 4440, .width = 2625, .height = 2655,
     .back = LightGrey, .pointer = Pointer::Hand, .picture = "emblem-keynote"},
    {.name = "TITULO", .kind = Movie, .left = 4080, .top = 480, .width = 7800, .height = 1200,
     .movie = &PageMovieSettings},
    // Painted on the page surface beneath every control; it takes no mouse
    // events, so the pointer over the circle is over the bare page.
    {.name = "Shape1", .kind = Shape, .left = 3600, .top = 2640, .width = 8535, .height = 7095,
     .fore = CircleGreen, .shape = ShapeForm::Circle, .dashed = true},
    {.name = "Menu", .kind = PictureBox, .left = 12000, .top = 9360, .width = 615, .height = 615,
     .back = White, .pointer = Pointer::Hand, .picture = "nav-menu"},
    {.name = "Atras", .kind = PictureBox, .left = 12720, .top = 9360, .width = 615, .height = 615,
     .back = White, .pointer = Pointer::Hand, .picture = "nav-atras"},
    {.name = "ADELANTE", .kind = PictureBox, .left = 13440, .top = 9360, .width = 615, .height = 615,
     .back = White, .pointer = Pointer::Hand, .picture = "nav-adelante"},
};

constexpr PageLayout Layout{
    .caption = "Ponencias:",
    .clientWidth = 15195,
    .clientHeight = 10530,
    .background = "catalogue-background",
    .icon = "icon",
    .controls = Controls,
};

} // namespace

const PageLayout& indexLayout()
{
    return Layout;
}

} // namespace quirven::layouts
