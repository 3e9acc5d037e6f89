#include "layouts/MoviePageLayouts.h"

namespace quirven::layouts {

namespace {

using enum ControlKind;

// The three navigation buttons look the same on every movie page; only
// their places differ.
constexpr ControlLayout menuButton(int left, int top)
{
    return {.name = "Menu", .kind = PictureBox, .left = left, .top = top, .width = 615, .height = 615,
            .pointer = Pointer::Hand, .picture = "nav-menu", .tabIndex = 0};
}

constexpr ControlLayout atrasButton(int left, int top)
{
    return {.name = "Atras", .kind = PictureBox, .left = left, .top = top, .width = 615, .height = 615,
            .pointer = Pointer::Hand, .picture = "nav-atras", .tabIndex = 1};
}

constexpr ControlLayout adelanteButton(int left, int top)
{
    return {.name = "ADELANTE", .kind = PictureBox, .left = left, .top = top, .width = 615, .height = 615,
            .pointer = Pointer::Hand, .picture = "nav-adelante", .tabIndex = 2};
}

// Listed last, so it lies beneath the buttons and they take the clicks.
constexpr ControlLayout movieControl(const char* name, int left, int top)
{
    return {.name = name, .kind = Movie, .left = left, .top = top, .width = 15000, .height = 10500,
            .movie = &PageMovieSettings, .tabIndex = 3};
}

constexpr ControlLayout Form2Controls[] = {
    menuButton(12000, 9360),
    atrasButton(12720, 9360),
    adelanteButton(13440, 9360),
    movieControl("P", 120, 0),
};
constexpr PageLayout Form2{
    .caption = "Presentación...",
    .clientWidth = 15195,
    .clientHeight = 10410,
    .icon = "icon",
    .controls = Form2Controls,
};

constexpr ControlLayout Pres2Controls[] = {
    menuButton(12480, 8040),
    atrasButton(13200, 8040),
    adelanteButton(13920, 8040),
    movieControl("P", 0, 0),
};
constexpr PageLayout Pres2{
    .caption = "Presentación",
    .clientWidth = 15165,
    .clientHeight = 10380,
    .icon = "icon",
    .controls = Pres2Controls,
};

// The programme pages, like the about page and the directories, lay their
// buttons out in a row at the top left; Load moves them.
constexpr ControlLayout ProgramaEventoControls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    movieControl("P", 0, 0),
};
constexpr PageLayout ProgramaEvento{
    .caption = "Programa del evento",
    .clientWidth = 9390,
    .clientHeight = 8430,
    .icon = "icon",
    .controls = ProgramaEventoControls,
};

constexpr ControlLayout ProgramaEvento2Controls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    movieControl("P", 0, 0),
};
constexpr PageLayout ProgramaEvento2{
    .caption = "Programa del evento",
    .clientWidth = 9990,
    .clientHeight = 7755,
    .icon = "icon",
    .controls = ProgramaEvento2Controls,
};

constexpr ControlLayout ProgramaEvento3Controls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    movieControl("P", 0, 0),
};
constexpr PageLayout ProgramaEvento3{
    .caption = "Programa del evento",
    .clientWidth = 9540,
    .clientHeight = 8100,
    .icon = "icon",
    .controls = ProgramaEvento3Controls,
};

constexpr ControlLayout QuirvenControls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    movieControl("PRES3", 0, 0),
};
constexpr PageLayout Quirven{
    .caption = "Acerca de QUIRVEN",
    .clientWidth = 14730,
    .clientHeight = 8340,
    .icon = "icon",
    .controls = QuirvenControls,
};

constexpr ControlLayout Form5Controls[] = {
    menuButton(12000, 9360),
    atrasButton(12720, 9360),
    adelanteButton(13440, 9360),
    movieControl("PATROCIN", 0, 0),
};
constexpr PageLayout Form5{
    .caption = "Organismos participantes",
    .clientWidth = 15195,
    .clientHeight = 10605,
    .icon = "icon",
    .controls = Form5Controls,
};

constexpr ControlLayout DirectorioZeltControls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    movieControl("P", 0, 0),
};
constexpr PageLayout DirectorioZelt{
    .caption = "Directorio de la Universidad Zeltoria",
    .clientWidth = 15195,
    .clientHeight = 7590,
    .background = "directorio-background",
    .icon = "icon",
    .controls = DirectorioZeltControls,
};

constexpr ControlLayout DirFacControls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    movieControl("P", 0, 0),
};
constexpr PageLayout DirFac{
    .caption = "Directorio de la Orvena, ZELT",
    .clientWidth = 4680,
    .clientHeight = 3090,
    .icon = "icon",
    .controls = DirFacControls,
};

constexpr ControlLayout DirComisionControls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    movieControl("P", 0, 0),
};
constexpr PageLayout DirComision{
    .caption = "Directorio de la comisión organizadora del evento",
    .clientWidth = 9840,
    .clientHeight = 8595,
    .icon = "icon",
    .controls = DirComisionControls,
};

// The end of the tour: no forward button.
constexpr ControlLayout CreditosControls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    movieControl("P", 0, 0),
};
constexpr PageLayout Creditos{
    .caption = "Créditos",
    .clientWidth = 15375,
    .clientHeight = 10650,
    .icon = "icon",
    .controls = CreditosControls,
};

} // namespace

const PageLayout& form2Layout() { return Form2; }
const PageLayout& pres2Layout() { return Pres2; }
const PageLayout& programaEventoLayout() { return ProgramaEvento; }
const PageLayout& programaEvento2Layout() { return ProgramaEvento2; }
const PageLayout& programaEvento3Layout() { return ProgramaEvento3; }
const PageLayout& quirvenLayout() { return Quirven; }
const PageLayout& form5Layout() { return Form5; }
const PageLayout& directorioZeltLayout() { return DirectorioZelt; }
const PageLayout& dirFacLayout() { return DirFac; }
const PageLayout& dirComisionLayout() { return DirComision; }
const PageLayout& creditosLayout() { return Creditos; }

} // namespace quirven::layouts
