/*
 * Lays out the movie pages as constant data. Each table lists the Menu, Atras and ADELANTE buttons
 * from NavButtons.h and then one movie control, and each PageLayout adds a caption, client size
 * and icon. Because the movie comes last, the buttons lie above it and take the clicks wherever
 * the two overlap.
 */
#include "layouts/MoviePageLayouts.h"

#include "layouts/NavButtons.h"

namespace quirven::layouts {

namespace {

using enum ControlKind;

// On the movie pages the layout gives the buttons, then the movie, a tab
// index.
constexpr int MenuTab = 0;
constexpr int AtrasTab = 1;
constexpr int AdelanteTab = 2;
// The movie follows the three buttons in focus order; on Creditos, which has no ADELANTE, the
// order jumps from 1 to 3.
constexpr int MovieTab = 3;

// Listed last, so it lies beneath the buttons and they take the clicks.
constexpr ControlLayout movieControl(const char* name, int left, int top)
{
    // Every movie is 15000 by 10500 twips with PageMovieSettings, so pages differ only in the
    // movie's name and its left and top.
    return {.name = name, .kind = Movie, .left = left, .top = top, .width = 15000, .height = 10500,
            .movie = &PageMovieSettings, .tabIndex = MovieTab};
}

// The buttons sit in the common row, at 12000, 12720 and 13440 across and 9360 down. The movie
// spans 120 to 15120 across and 0 to 10500 down, so all three buttons lie inside it and above it.
constexpr ControlLayout Form2Controls[] = {
    menuButton(NavRowMenuLeft, NavRowTop, Pointer::Hand, MenuTab),
    atrasButton(NavRowAtrasLeft, NavRowTop, Pointer::Hand, AtrasTab),
    adelanteButton(NavRowAdelanteLeft, NavRowTop, Pointer::Hand, AdelanteTab),
    movieControl("P", 120, 0),
};
// No background is given, so the window is white where the movie does not reach.
constexpr PageLayout Form2{
    .caption = "Presentación...",
    .clientWidth = 15195,
    .clientHeight = 10410,
    .icon = "icon",
    .controls = Form2Controls,
};

// Same 720-twip spacing as the common row (615 wide plus a 105 gap), but 480 twips further right
// and 1320 higher.
constexpr ControlLayout Pres2Controls[] = {
    menuButton(12480, 8040, Pointer::Hand, MenuTab),
    atrasButton(13200, 8040, Pointer::Hand, AtrasTab),
    adelanteButton(13920, 8040, Pointer::Hand, AdelanteTab),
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
    menuButton(0, 0, Pointer::Hand, MenuTab),
    atrasButton(720, 0, Pointer::Hand, AtrasTab),
    adelanteButton(1440, 0, Pointer::Hand, AdelanteTab),
    movieControl("P", 0, 0),
};
// Client 9390 by 8430 twips; the button row at 0, 720 and 1440 across sits over the movie's
// top-left corner.
constexpr PageLayout ProgramaEvento{
    .caption = "Programa del evento",
    .clientWidth = 9390,
    .clientHeight = 8430,
    .icon = "icon",
    .controls = ProgramaEventoControls,
};

constexpr ControlLayout ProgramaEvento2Controls[] = {
    menuButton(0, 0, Pointer::Hand, MenuTab),
    atrasButton(720, 0, Pointer::Hand, AtrasTab),
    adelanteButton(1440, 0, Pointer::Hand, AdelanteTab),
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
    menuButton(0, 0, Pointer::Hand, MenuTab),
    atrasButton(720, 0, Pointer::Hand, AtrasTab),
    adelanteButton(1440, 0, Pointer::Hand, AdelanteTab),
    movieControl("P", 0, 0),
};
constexpr PageLayout ProgramaEvento3{
    .caption = "Programa del evento",
    .clientWidth = 9540,
    .clientHeight = 8100,
    .icon = "icon",
    .controls = ProgramaEvento3Controls,
};

// The only movies not named P are this one (PRES3) and Form5's (PATROCIN).
constexpr ControlLayout QuirvenControls[] = {
    menuButton(0, 0, Pointer::Hand, MenuTab),
    atrasButton(720, 0, Pointer::Hand, AtrasTab),
    adelanteButton(1440, 0, Pointer::Hand, AdelanteTab),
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
    menuButton(NavRowMenuLeft, NavRowTop, Pointer::Hand, MenuTab),
    atrasButton(NavRowAtrasLeft, NavRowTop, Pointer::Hand, AtrasTab),
    adelanteButton(NavRowAdelanteLeft, NavRowTop, Pointer::Hand, AdelanteTab),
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
    menuButton(0, 0, Pointer::Hand, MenuTab),
    atrasButton(720, 0, Pointer::Hand, AtrasTab),
    adelanteButton(1440, 0, Pointer::Hand, AdelanteTab),
    movieControl("P", 0, 0),
};
// The only movie page here with a background picture. The movie starts at 0, 0 and is 15000 wide
// in a 15195 by 7590 client, so the picture can show only in the 195-twip strip at the right.
constexpr PageLayout DirectorioZelt{
    .caption = "Directorio de la Universidad Zeltoria",
    .clientWidth = 15195,
    .clientHeight = 7590,
    .background = "directorio-background",
    .icon = "icon",
    .controls = DirectorioZeltControls,
};

constexpr ControlLayout DirFacControls[] = {
    menuButton(0, 0, Pointer::Hand, MenuTab),
    atrasButton(720, 0, Pointer::Hand, AtrasTab),
    adelanteButton(1440, 0, Pointer::Hand, AdelanteTab),
    movieControl("P", 0, 0),
};
// The smallest client, 4680 by 3090 twips; the button row, 0 to 2055 across and 0 to 615 down,
// fits inside it.
constexpr PageLayout DirFac{
    .caption = "Directorio de la Orvena, ZELT",
    .clientWidth = 4680,
    .clientHeight = 3090,
    .icon = "icon",
    .controls = DirFacControls,
};

constexpr ControlLayout DirComisionControls[] = {
    menuButton(0, 0, Pointer::Hand, MenuTab),
    atrasButton(720, 0, Pointer::Hand, AtrasTab),
    adelanteButton(1440, 0, Pointer::Hand, AdelanteTab),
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
    menuButton(0, 0, Pointer::Hand, MenuTab),
    atrasButton(720, 0, Pointer::Hand, AtrasTab),
    movieControl("P", 0, 0),
};
// The largest client, 15375 by 10650 twips, which is 375 twips wider and 150 taller than the
// movie.
constexpr PageLayout Creditos{
    .caption = "Créditos",
    .clientWidth = 15375,
    .clientHeight = 10650,
    .icon = "icon",
    .controls = CreditosControls,
};

} // namespace

// Each accessor returns a reference to a constexpr object with static storage, whose spans point
// into the static control arrays.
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
