/*
 * Describes the Form4 page for axis 1 as constant, file-local data: a control array, a title array
 * and a PaperList that points at both, handed out by axis1List. PaperTables.cpp stores the
 * function, not the object, under the page name, so the list is reached only through that call.
 * Unlike the pages whose buttons sit on the row at 0, its three buttons stand 720 apart from 12120
 * on row 9480, below the titles.
 */
#include "layouts/PaperTables.h"

namespace quirven::layouts {

namespace {

// Form4: axis 1. Its buttons are laid out 8 pixels off the common row and stay there.
constexpr ControlLayout Controls[] = {
    menuButton(12120, 9480),
    atrasButton(12840, 9480),
    adelanteButton(13560, 9480),
    emblem("emblem-axis1"),
};

// Twelve rows listed top to bottom, not by control name. Each top is the previous top plus the
// previous height plus 225: 1800 + 255 + 225 gives 2280, and 2760 + 495 + 225 gives 3480. Heights
// rise in steps of 120 from 255. To keep the 225 gap when a height changes, every later top moves
// by the same amount.
constexpr PaperTitle Titles[] = {
    {.control = "DOC4", .top = 1800, .width = 9525, .height = 255,
     .caption = "ET1-11 Geocol: Una propuesta de georeferenciación universal en términos coloquiales.",
     .prefix = "\\pdf\\E1\\ET1_11_", .author = "Garcia_Lopez", .suffix = ".pdf"},
    {.control = "DOC3", .top = 2280, .width = 9525, .height = 255,
     .caption = "ET1-12 Métodos de comparación mapas simulados con los mapas reales",
     .prefix = "\\pdf\\E1\\ET1_12_", .author = "Martinez_Rojas", .suffix = ".pdf"},
    {.control = "DOC7", .top = 2760, .width = 9525, .height = 495,
     .caption = "ET1-13 Geovisualización avanzada para la exploración de patrones y relaciones socio-ambientales con SIG: aplicación a la ciudad de Madrid",
     .prefix = "\\pdf\\E1\\ET1_13_", .author = "Fernandez_Soto", .suffix = ".pdf"},
    {.control = "DOC8", .top = 3480, .width = 9525, .height = 255,
     .caption = "ET1-14  Los SIG como herramienta tecnológica para la generación y comparación de cartografía",
     .prefix = "\\pdf\\E1\\ET1-14_", .author = "Ramirez_Vega", .suffix = ".pdf"},
    {.control = "DOC9", .top = 3960, .width = 9525, .height = 255,
     .caption = "ET1-15 Use of termal imaging and laser scan in updating the water management database ",
     .prefix = "\\pdf\\E1\\ET1_15_", .author = "Herrera_Campos", .suffix = ".pdf"},
    {.control = "DOC10", .top = 4440, .width = 9525, .height = 495,
     .caption = "ET1-16 Construcción de mapas mentales como apoyo geoinformático desde las imágenes perceptivas hacia la modelación digital",
     .prefix = "\\pdf\\E1\\ET1_16_", .author = "Castillo_Mendez", .suffix = ".pdf"},
    {.control = "DOC5", .top = 5160, .width = 9645, .height = 495,
     .caption = "ET1-17 Recuperación semántica de información basada en perfiles de usuario aplicado a servicios basados en localización",
     .prefix = "\\pdf\\E1\\ET1_17_", .author = "Ortega_Navarro", .suffix = ".pdf"},
    {.control = "DOC11", .top = 5880, .width = 9525, .height = 255,
     .caption = "ET1-18 Evaluación de la integración semántica en representaciones multiescala",
     .prefix = "\\pdf\\E1\\ET1_18_", .author = "Delgado_Rios", .suffix = ".pdf"},
    {.control = "DOC12", .top = 6360, .width = 9525, .height = 495,
     .caption = "ET1-19 Hacía la integración del sistema MoDUS para el monitoreo de la dinámica territorial en la frontera norte de México con imágenes Landsat",
     .prefix = "\\pdf\\E1\\ET1_19_", .author = "Morales_Fuentes", .suffix = ".pdf"},
    {.control = "DOC2", .top = 7080, .width = 9525, .height = 255,
     .caption = "ET1-21 Valoración de la vulnerabilidad de objetos geográficos usando representaciones conceptuales",
     .prefix = "\\pdf\\E1\\ET1_21_", .author = "Guerrero_Pineda", .suffix = ".pdf"},
    {.control = "DOC6", .top = 7560, .width = 9525, .height = 255,
     .caption = "ET1-25 Gestión de datos LIDAR a través de SIG y base de datos geoespacial",
     .prefix = "\\pdf\\E1\\ET1_25_", .author = "Vargas_Molina", .suffix = ".pdf"},
    {.control = "DOC1", .top = 8040, .width = 9645, .height = 255,
     .caption = "ET1-26 Definición basada en la ponderación semántica para diversos perfiles de usuario",
     .prefix = "\\pdf\\E1\\ET1_26_", .author = "Cabrera_Luna", .suffix = ".pdf"},
};

// Every row starts at titleLeft 4680. The widest rows, 9645, end at 14325, inside the 15195 client
// width. The last row ends at 8040 + 255 = 8295, above the button row at 9480 in the 10530 client
// height.
constexpr PaperList List{
    .caption = "Ponencias del eje temático número 1",
    .clientWidth = 15195,
    .clientHeight = 10530,
    .background = "catalogue-background",
    .icon = "icon",
    .controls = Controls,
    .titleLeft = 4680,
    .titleFont = TitleFont,
    .titles = Titles,
};

} // namespace

// Returns the static List. It is constexpr with internal linkage, so every caller gets the same
// object for the program's life.
const PaperList& axis1List()
{
    return List;
}

} // namespace quirven::layouts
