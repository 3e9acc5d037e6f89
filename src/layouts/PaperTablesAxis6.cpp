/*
 * Holds axis 6's two pages, DOCS6 and DOCS6_2, as constant control and title arrays. Each pair is
 * wrapped in a PaperList returned by axis6FirstList or axis6SecondList. The two control arrays
 * match except for the part caption. Both lists carry the same caption and the 15195 by 10530
 * client size that Form4 also uses; they differ only in titleLeft, 4440 against 4680, and in their
 * rows. DOCS6_2 is the last entry in the tour order kept in PaperTables.cpp.
 */
#include "layouts/PaperTables.h"

namespace quirven::layouts {

namespace {

// DOCS6: axis 6, first part. Its layout gives no client area of its own: the
// index page's is used, and Load sets the page size before it is seen.
constexpr ControlLayout FirstControls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    emblem("emblem-axis6"),
    partCaption("PRIMERA PARTE"),
};

// Six rows in page order. Tops step by height plus 225: 2880 + 495 + 225 = 3600, and 3600 + 615 +
// 225 = 4440. Caption and prefix are independent fields; changing one never updates the other.
constexpr PaperTitle FirstTitles[] = {
    {.control = "DOC7", .top = 2880, .width = 9525, .height = 495,
     .caption = "ET6-16 Descripción del cambio de uso y cobertura del suelo en los bosques primarios del Estado de México durante 1976-2000",
     .prefix = "\\pdf\\E6\\ET6_16_", .author = "Becerril_Saldana", .suffix = ".pdf"},
    {.control = "DOC8", .top = 3600, .width = 9525, .height = 615,
     .caption = "ET6-17 Geoportal de la Comisión Nacional para el conocimiento y uso de la biodiversidad (CONABIO)",
     .prefix = "\\pdf\\E6\\ET6_17_", .author = "Ñancupil_Rojas", .suffix = ".pdf"},
    {.control = "DOC4", .top = 4440, .width = 9525, .height = 495,
     .caption = "ET6-18 Aplicación de Sistema de Información Geográfica para determinar potencial natural y zonificación forestal en la UMAFOR VIII, Estado de México",
     .prefix = "\\pdf\\E6\\ET6_18_", .author = "Jardon_Esquivel", .suffix = ".pdf"},
    {.control = "DOC9", .top = 5160, .width = 9525, .height = 495,
     .caption = "ET6-19 Tecnologías de la información geográfica para la construcción de escenarios previos al establecimiento de un área protegida en Panamá",
     .prefix = "\\pdf\\E6\\ET6_27_", .author = "Batista_Cedeno", .suffix = ".pdf"},
    {.control = "DOC1", .top = 5880, .width = 9525, .height = 495,
     .caption = "ET6-29 A utilização do SIG na caracterização físiográfica de duas bacias hidrográficas de floresta urbana, Campinas-SP, Brasil",
     .prefix = "\\pdf\\E6\\ET6_29_", .author = "Fonseca_Brito", .suffix = ".pdf"},
    {.control = "DOC5", .top = 6600, .width = 9525, .height = 495,
     .caption = "ET6-37 Sistema de consulta Web para el monitoreo de la dinámica de uso de suelo de la Frontera Norte de México",
     .prefix = "\\pdf\\E6\\ET6_37_ ", .author = "Velazquez_Ochoa", .suffix = ".pdf"},
};

// titleLeft 4440 puts rows from 4440 to 13965. The last row ends at 6600 + 495 = 7095, well inside
// the 10530 height.
constexpr PaperList FirstList{
    .caption = "Ponencias del eje temático número 6",
    .clientWidth = 15195,
    .clientHeight = 10530,
    .background = "catalogue-background",
    .icon = "icon",
    .controls = FirstControls,
    .titleLeft = 4440,
    .titleFont = TitleFont,
    .titles = FirstTitles,
};

// DOCS6_2: axis 6, second part, the last catalogue page; client area as DOCS6.
constexpr ControlLayout SecondControls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    emblem("emblem-axis6"),
    partCaption("SEGUNDA PARTE"),
};

// Seven rows, all 495 tall, so the tops fall a steady 720 apart: 2520, 3240, 3960 and on to 6840.
constexpr PaperTitle SecondTitles[] = {
    {.control = "DOC10", .top = 2520, .width = 9525, .height = 495,
     .caption = "ET6-40 Metodología para el diseño de muestreo socio-ecológico en la cuenca del río Piedras: San Juan, Puerto Rico",
     .prefix = "\\pdf\\E6\\ET6_40-", .author = "Colon_Rivera", .suffix = ".pdf"},
    {.control = "DOC11", .top = 3240, .width = 9525, .height = 495,
     .caption = "ET6-41 Modelado geomático de la relación agua-población con base en geodatos censales demográficos",
     .prefix = "\\pdf\\E6\\ET6_41_", .author = "Ibarra_Montes", .suffix = ".pdf"},
    {.control = "DOC6", .top = 3960, .width = 9525, .height = 495,
     .caption = "ET6-45 Aplicación de geotecnologías mixtas para la caracterización morfotectónica a detalle en la zona poniente del Estado de México",
     .prefix = "\\pdf\\E6\\ET6_45_", .author = "Garduno_Cruz", .suffix = ".pdf"},
    {.control = "DOC12", .top = 4680, .width = 9525, .height = 495,
     .caption = "ET6-46 Generación de información de uso del suelo y vegetación. Proyectos y convenios escala 1:50000",
     .prefix = "\\pdf\\E6\\ET6_46_", .author = "Álvarez_Sierra", .suffix = ".pdf"},
    {.control = "DOC3", .top = 5400, .width = 9525, .height = 495,
     .caption = "ET3-49 Identificación de humedad en el suelo a través de la teledetección para el mejor manejo de la tierra: caso zona floricola, Estado de México",
     .prefix = "\\pdf\\E6\\ET6_49_", .author = "Mercado_Zavala", .suffix = ".pdf"},
    {.control = "DOC2", .top = 6120, .width = 9525, .height = 495,
     .caption = "ET3-52 Evaluación del riesgo de degradación del suelo en la cuenca del rio Lerma, Estado de México, utilizando plataformas SIG`s ",
     .prefix = "\\pdf\\E6\\ET6_52_", .author = "Hidalgo_Reyna", .suffix = ".pdf"},
    {.control = "DOC13", .top = 6840, .width = 9525, .height = 495,
     .caption = "ET3-54 Deforestación y deterioro de las selvas tropicales en la región Uxpanapa, Veracruz",
     .prefix = "\\pdf\\E6\\ET6_54_", .author = "Ávila_Contreras", .suffix = ".pdf"},
};

// Same size and caption as FirstList; only titleLeft 4680, the controls and the titles differ. The
// last row ends at 6840 + 495 = 7335.
constexpr PaperList SecondList{
    .caption = "Ponencias del eje temático número 6",
    .clientWidth = 15195,
    .clientHeight = 10530,
    .background = "catalogue-background",
    .icon = "icon",
    .controls = SecondControls,
    .titleLeft = 4680,
    .titleFont = TitleFont,
    .titles = SecondTitles,
};

} // namespace

// Returns the DOCS6 list, a static object valid for the program's life.
const PaperList& axis6FirstList()
{
    return FirstList;
}

// Returns the DOCS6_2 list, the final entry in paperLists.
const PaperList& axis6SecondList()
{
    return SecondList;
}

} // namespace quirven::layouts
