/*
 * Describes the cover page as constant data: two fonts, a table of controls in layout order and
 * the window that holds them, returned by coverLayout. Each control lies above every control
 * listed after it. The arc images B1 to B7 and Label9 come before the logo movie, so they lie
 * above it where they overlap it.
 */
#include "layouts/CoverLayout.h"

namespace quirven::layouts {

namespace {

// Face of the seven menu captions, Label3 to Label9.
constexpr FontSpec CaptionFont{"Gill Sans MT", 14.25, true};
// Face of Label1 and Label2 at the bottom left.
constexpr FontSpec ClockFont{"Tahoma", 9.75, true};

using enum ControlKind;

// Focus follows tabIndex: B1 to B6 (0 to 5), the logo (6), Menu (7), ADELANTE (8), B7 (9), Atras
// (10); labels and timers carry none. The two timers have no place or size, only intervals of 1000
// and 3500 ms. The logo spans 240 to 9990 across and 720 to 10020 down. Label8, Label2 and Label1
// come after it, so it lies above their overlapping parts; for Label2 that is its top 180 twips,
// 9840 to 10020.
constexpr ControlLayout Controls[] = {
    {.name = "Atras", .kind = PictureBox, .left = 12720, .top = 9360, .width = 615, .height = 615,
     .pointer = Pointer::Hand, .tabIndex = 10},
    {.name = "B7", .kind = PictureBox, .left = 8160, .top = 840, .width = 1335, .height = 1335,
     .pointer = Pointer::Hand, .tabIndex = 9},
    {.name = "ADELANTE", .kind = PictureBox, .left = 13440, .top = 9360, .width = 615, .height = 615,
     .pointer = Pointer::Hand, .tabIndex = 8},
    {.name = "Menu", .kind = PictureBox, .left = 12000, .top = 9360, .width = 615, .height = 615,
     .pointer = Pointer::Hand, .tabIndex = 7},
    {.name = "Timer2", .kind = Timer, .interval = 1000},
    {.name = "B1", .kind = PictureBox, .left = 9360, .top = 1920, .width = 1335, .height = 1335,
     .pointer = Pointer::Hand, .tabIndex = 0},
    {.name = "Timer1", .kind = Timer, .interval = 3500},
    {.name = "B6", .kind = PictureBox, .left = 8280, .top = 8880, .width = 1335, .height = 1335,
     .pointer = Pointer::Hand, .tabIndex = 5},
    {.name = "B5", .kind = PictureBox, .left = 9480, .top = 7800, .width = 1335, .height = 1335,
     .pointer = Pointer::Hand, .tabIndex = 4},
    {.name = "B4", .kind = PictureBox, .left = 10200, .top = 6360, .width = 1335, .height = 1335,
     .pointer = Pointer::Hand, .tabIndex = 3},
    {.name = "B3", .kind = PictureBox, .left = 10560, .top = 4800, .width = 1335, .height = 1335,
     .pointer = Pointer::Hand, .tabIndex = 2},
    {.name = "B2", .kind = PictureBox, .left = 10200, .top = 3360, .width = 1335, .height = 1335,
     .pointer = Pointer::Hand, .tabIndex = 1},
    {.name = "Label9", .kind = Label, .left = 9600, .top = 1200, .width = 3495, .height = 375,
     .caption = "Acerca de la QUIRVEN", .font = CaptionFont, .fore = CaptionGreen},
    {.name = "punto_logo", .kind = Movie, .left = 240, .top = 720, .width = 9750, .height = 9300,
     .movie = &CoverMovieSettings, .tabIndex = 6},
    {.name = "Label8", .kind = Label, .left = 9720, .top = 9480, .width = 1455, .height = 495,
     .caption = "Créditos", .font = CaptionFont, .fore = CaptionGreen},
    {.name = "Label7", .kind = Label, .left = 11640, .top = 6480, .width = 2775, .height = 1215,
     .caption = "Instituciones colaboradoras y patrocinios", .font = CaptionFont, .fore = CaptionGreen},
    {.name = "Label6", .kind = Label, .left = 10920, .top = 8280, .width = 1935, .height = 495,
     .caption = "Organización", .font = CaptionFont, .fore = CaptionGreen},
    {.name = "Label5", .kind = Label, .left = 11640, .top = 3720, .width = 1935, .height = 855,
     .caption = "Programa del evento", .font = CaptionFont, .fore = CaptionGreen},
    {.name = "Label4", .kind = Label, .left = 12000, .top = 5400, .width = 2175, .height = 375,
     .caption = "Ponencias", .font = CaptionFont, .fore = CaptionGreen},
    {.name = "Label3", .kind = Label, .left = 10920, .top = 2280, .width = 2175, .height = 375,
     .caption = "Presentación", .font = CaptionFont, .fore = CaptionGreen},
    {.name = "Label2", .kind = Label, .left = 960, .top = 9840, .width = 1815, .height = 375,
     .caption = "Label1", .font = ClockFont, .fore = TitleColour},
    {.name = "Label1", .kind = Label, .left = 2880, .top = 9840, .width = 1815, .height = 375,
     .caption = "Label1", .font = ClockFont, .fore = TitleColour},
};

// The client area is 15195 by 10470 twips. controls points into the static Controls array, so the
// span needs no owner.
constexpr PageLayout Layout{
    .caption = "Portada...",
    .clientWidth = 15195,
    .clientHeight = 10470,
    .background = "cover-background",
    .icon = "icon",
    .controls = Controls,
};

} // namespace

const PageLayout& coverLayout()
{
    // Returns a reference to a constexpr object with static storage, valid for the whole run;
    // every call returns the same object.
    return Layout;
}

} // namespace quirven::layouts
