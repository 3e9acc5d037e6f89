/*
 * Describes the MAGISTRALES page: five keynote titles inside a rectangle drawn as a Shape control,
 * with the usual buttons and an emblem given its own position and size. Everything is wrapped in a
 * PaperList returned by keynoteList. It is the only list here that sets resetOrder, whose name
 * order differs from the top-to-bottom order of Titles.
 */
#include "layouts/PaperTables.h"

namespace quirven::layouts {

namespace {

// MAGISTRALES: the five keynote lectures inside a frame.
constexpr ControlLayout Controls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    emblem("emblem-keynote", 720, 3960, 2625, 2655),
    // Painted on the page, so the pointer over it is over the bare page.
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 3840, .top = 3240, .width = 10095, .height = 3975,
     .fore = TitleColour, .shape = ShapeForm::Rectangle, .dashed = false},
};

// Rows run from 3480 to 6240 + 495 = 6735, inside the frame's 3240 to 3240 + 3975 = 7215. At
// titleLeft 4080 and width 9525 they end at 13605, inside the frame's right edge at 3840 + 10095 =
// 13935.
constexpr PaperTitle Titles[] = {
    {.control = "DOC5", .top = 3480, .width = 9525, .height = 255,
     .caption = "La ciencia de la información geográfica y el estudio del cambio global. Dr. Alberto Robles-Iturbe",
     .prefix = "\\pdf\\Magistrales\\Magistral_", .author = "Robles-Iturbe", .suffix = ".pdf"},
    {.control = "DOC1", .top = 3960, .width = 9525, .height = 495,
     .caption = "Sistemas de Información Geográfica en América Latina (1997-2010). Un análisis de su evolución académica basado en la QUIRVEN. Dr. Ramón Figueroa - Dr. Lucía Souza",
     .prefix = "\\pdf\\Magistrales\\Magistral", .author = "Figueroa&Souza", .suffix = ".pdf"},
    {.control = "DOC3", .top = 4680, .width = 9525, .height = 495,
     .caption = "Una revisión de las tendencias recientes en el análisis de datos de percepción remota. Dr. Julián Cárdenas",
     .prefix = "\\pdf\\Magistrales\\MAGISTRAL", .author = "Cardenas", .suffix = ".pdf"},
    {.control = "DOC4", .top = 5400, .width = 9525, .height = 615,
     .caption = "Hacia un ordenamiento en cuencas hidrográficas asistido por Sistemas de Información Geográfica. Mtro. Esteban Quiroga",
     .prefix = "\\pdf\\Magistrales\\Magistral", .author = "Quiroga", .suffix = ".pdf"},
    {.control = "DOC2", .top = 6240, .width = 9525, .height = 495,
     .caption = "Marco legal, normatividad técnica, propiedad intelectual y disposición de la información geográfica y del medio ambiente del INEGI. Geog. Marta Ledesma",
     .prefix = "\\pdf\\Magistrales\\Magistral", .author = "Ledesma", .suffix = "1.pdf"},
};

// The names do not follow the places on the page; the reset goes by name.
constexpr const char* ResetOrder[] = {"DOC1", "DOC2", "DOC3", "DOC4", "DOC5"};

// resetOrder lists names, not rows: DOC5 is the top row but comes last there. The 7545 client
// height leaves room below the frame's bottom at 7215.
constexpr PaperList List{
    .caption = "Ponencias magistrales",
    .clientWidth = 14520,
    .clientHeight = 7545,
    .background = "catalogue-background",
    .icon = "icon",
    .controls = Controls,
    .titleLeft = 4080,
    .titleFont = TitleFont,
    .titles = Titles,
    .resetOrder = ResetOrder,
};

} // namespace

const PaperList& keynoteList()
{
    return List;
}

} // namespace quirven::layouts
