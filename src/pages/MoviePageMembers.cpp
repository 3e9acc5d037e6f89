/*
 * Holds the records of the eleven movie pages as one static table, which moviePageMembers hands
 * out as a span. Members share a step list when they run the same load steps in the same order,
 * and MoviePage runs them exactly as listed. The back and forward targets chain the pages into a
 * tour: QUIRVEN, Form2, PRES2, then the three PROGRAMA_EVENTO pages on to Form3. A second chain
 * runs Form5, DirectorioZELT, DIRFAC, DIRCOMISION, CREDITOS. Every Menu button leads to Form1.
 */
#include "pages/MoviePageMember.h"

#include "layouts/MoviePageLayouts.h"

namespace quirven::pages {

namespace {

using enum LoadStep;

constexpr const char* AllThreeButtons[] = {"Menu", "Atras", "ADELANTE"};
// Used only by CREDITOS, whose layout has no ADELANTE.
constexpr const char* MenuAndAtras[] = {"Menu", "Atras"};

// Only Form2 uses this: it loads button images instead of moving the buttons into the row.
constexpr LoadStep SizeMovieImages[] = {PageTop, PageHeightWidth, Movie, ButtonImages};
// Here the row is set before the movie, unlike SizeMovieRow.
constexpr LoadStep SizeRowMovie[] = {PageTop, PageHeightWidth, ButtonRow, Movie};
// Only QUIRVEN sets its movie before the page size.
constexpr LoadStep TopMovieSizeRow[] = {PageTop, Movie, PageHeightWidth, ButtonRow};
// Form5 has no ButtonRow step because its layout already has the buttons in the row.
constexpr LoadStep SizeMovie[] = {PageTop, PageHeightWidth, Movie};
constexpr LoadStep SizeMovieRow[] = {PageTop, PageHeightWidth, Movie, ButtonRow};
// Loop is turned off after the movie is set, so the credits play once.
constexpr LoadStep SizeMovieLoopOffRow[] = {PageTop, PageHeightWidth, Movie, LoopOff, ButtonRow};

// Image paths follow AppFolder like movie paths; Form2's Atras hover swaps A1 for A2 and nothing
// restores it.
constexpr shell::ImageStep Form2ButtonImages[] = {
    {"Menu", "\\Botones\\MENU1.bmp"},
    {"Atras", "\\Botones\\A1.bmp"},
    {"ADELANTE", "\\Botones\\AD1.bmp"},
};

// MoviePage keeps a reference to its record, so the table's static storage keeps each record valid
// for as long as any page exists.
const MoviePageMember Members[] = {
    {.name = "Form2", .layout = layouts::form2Layout, .moviePath = "\\SWF\\PRESENTACION1.swf",
     .load = SizeMovieImages, .hasInitialize = true, .buttonImages = Form2ButtonImages,
     .atrasHoverImage = "\\Botones\\A2.bmp",
     .menuTarget = "Form1", .atrasTarget = "QUIRVEN", .adelanteTarget = "PRES2"},
    {.name = "PRES2", .layout = layouts::pres2Layout, .moviePath = "\\SWF\\PRESENTACION2.swf",
     .load = SizeRowMovie, .hasInitialize = true, .rowButtons = AllThreeButtons,
     .menuTarget = "Form1", .atrasTarget = "Form2", .adelanteTarget = "PROGRAMA_EVENTO"},
    {.name = "PROGRAMA_EVENTO", .layout = layouts::programaEventoLayout, .moviePath = "\\SWF\\PROGRAMA1.swf",
     .load = SizeRowMovie, .rowButtons = AllThreeButtons,
     .menuTarget = "Form1", .atrasTarget = "PRES2", .adelanteTarget = "PROGRAMA_EVENTO2"},
    {.name = "PROGRAMA_EVENTO2", .layout = layouts::programaEvento2Layout, .moviePath = "\\SWF\\PROGRAMA2.swf",
     .load = SizeRowMovie, .rowButtons = AllThreeButtons,
     .menuTarget = "Form1", .atrasTarget = "PROGRAMA_EVENTO", .adelanteTarget = "PROGRAMA_EVENTO3"},
    {.name = "PROGRAMA_EVENTO3", .layout = layouts::programaEvento3Layout, .moviePath = "\\SWF\\PROGRAMA3.swf",
     .load = SizeRowMovie, .rowButtons = AllThreeButtons,
     .menuTarget = "Form1", .atrasTarget = "PROGRAMA_EVENTO2", .adelanteTarget = "Form3"},
    {.name = "QUIRVEN", .layout = layouts::quirvenLayout, .moviePath = "\\SWF\\QUIRVEN.swf",
     .load = TopMovieSizeRow, .rowButtons = AllThreeButtons,
     .menuTarget = "Form1", .atrasTarget = "Form1", .adelanteTarget = "Form2"},
    // The sponsors are laid out with their buttons in the row already. Their
    // back button leads to the first axis 6 page, not to the last one the
    // tour comes from.
    {.name = "Form5", .layout = layouts::form5Layout, .moviePath = "\\SWF\\PATROCINADORES.swf",
     .load = SizeMovie,
     .menuTarget = "Form1", .atrasTarget = "DOCS6", .adelanteTarget = "DirectorioZELT"},
    {.name = "DirectorioZELT", .layout = layouts::directorioZeltLayout, .moviePath = "\\SWF\\DIRZELT.swf",
     .load = SizeMovieRow, .rowButtons = AllThreeButtons,
     .menuTarget = "Form1", .atrasTarget = "Form5", .adelanteTarget = "DIRFAC"},
    {.name = "DIRFAC", .layout = layouts::dirFacLayout, .moviePath = "\\SWF\\DIRFAC.swf",
     .load = SizeMovieRow, .rowButtons = AllThreeButtons,
     .menuTarget = "Form1", .atrasTarget = "DirectorioZELT", .adelanteTarget = "DIRCOMISION"},
    {.name = "DIRCOMISION", .layout = layouts::dirComisionLayout, .moviePath = "\\SWF\\DIR_COMISION2.swf",
     .load = SizeMovieRow, .rowButtons = AllThreeButtons,
     .menuTarget = "Form1", .atrasTarget = "DIRFAC", .adelanteTarget = "CREDITOS"},
    // The tour ends here: no forward button, and the credits play once.
    {.name = "CREDITOS", .layout = layouts::creditosLayout, .moviePath = "\\SWF\\CREDITOS.swf",
     .load = SizeMovieLoopOffRow, .rowButtons = MenuAndAtras,
     .menuTarget = "Form1", .atrasTarget = "DIRCOMISION"},
};

} // namespace

std::span<const MoviePageMember> moviePageMembers()
{
    return Members;
}

} // namespace quirven::pages
