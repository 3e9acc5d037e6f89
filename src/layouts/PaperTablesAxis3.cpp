/*
 * Splits axis 3 over two pages, DOCS3 and DOCS3_2. Each page has its own control array, title
 * array and PaperList, returned by axis3FirstList and axis3SecondList. Both share the caption, the
 * emblem and titleLeft 4680, and differ in part caption, size and look. The second page is the
 * only list here with a null background. It names hand-cursor as its icon and passes
 * Pointer::Arrow to its three buttons. storedPicture treats the name hand-cursor specially and
 * draws it in code instead of loading a resource.
 */
#include "layouts/PaperTables.h"

namespace quirven::layouts {

namespace {

// DOCS3: axis 3, first part.
constexpr ControlLayout FirstControls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    emblem("emblem-axis3"),
    partCaption("PRIMERA PARTE"),
};

// Ten rows in page order. The control names are out of sequence, so anything that goes by name
// cannot take DOC1 to be the top row. Tops keep the 225 gap: 2640 + 615 + 225 = 3480, then 3480 +
// 495 + 225 = 4200.
constexpr PaperTitle FirstTitles[] = {
    {.control = "DOC3", .top = 2640, .width = 9525, .height = 615,
     .caption = "ET3-13 O uso de Sistema de Informação Geográfica para controle de patologias em rochas de monumentos: estudo de caso de edificação histórica na Cidade de Serro, Minas Gerais, Brasil",
     .prefix = "\\pdf\\E3\\ET3_13_", .author = "Araújo_Pereira", .suffix = ".pdf"},
    {.control = "DOC10", .top = 3480, .width = 9525, .height = 495,
     .caption = "ET3-14 Accesibilidad peatonal de los servicios: umbrales de distancia, funciones de distance-decay y modelos directos de estimación de demanda",
     .prefix = "\\pdf\\E3\\ET3_14_", .author = "Romero_Cortes", .suffix = ".pdf"},
    {.control = "DOC11", .top = 4200, .width = 9525, .height = 495,
     .caption = "ET3-17 Modificación de límites parcelarios a causa del desbordamiento del río Coatzacoalcos en el municipio de Texistepec, Veracruz, México, 2008",
     .prefix = "\\pdf\\E3\\ET3_17_", .author = "Aguilar_Ponce", .suffix = ".pdf"},
    {.control = "DOC8", .top = 4920, .width = 9525, .height = 495,
     .caption = "ET3-19 Análisis de accesibilidad  de las tiendas de autoservicio en la zona metropolitana de la ciudad de Toluca, mediante técnicas SIG.",
     .prefix = "\\pdf\\E3\\ET3_19_", .author = "Sandoval_Reyes", .suffix = ".pdf"},
    {.control = "DOC12", .top = 5640, .width = 9525, .height = 495,
     .caption = "ET3-20 Diseño de esquemas de localización óptima para hospitales discriminando según status socio-económico",
     .prefix = "\\pdf\\E3\\ET3_20_", .author = "Medina_Carrasco", .suffix = ".pdf"},
    {.control = "DOC13", .top = 6360, .width = 9525, .height = 255,
     .caption = "ET3-21 Análisis de la zafra azucarera de la Huasteca potosina por técnicas SIG",
     .prefix = "\\pdf\\E3\\ET3_21_", .author = "Trejo_Zamora", .suffix = ".pdf"},
    {.control = "DOC4", .top = 6840, .width = 9525, .height = 495,
     .caption = "ET3-25 Metodología de evaluación de la aptitud con relación a las infraestructuras viales ligadas a las actividades recreativas en espacios naturales",
     .prefix = "\\pdf\\E3\\ET3_25_", .author = "Lozano_Prieto", .suffix = ".pdf"},
    {.control = "DOC14", .top = 7560, .width = 9525, .height = 495,
     .caption = "ET3-23 Monitoreo espacio temporal filogenético de cepas del virus de influenza a H3N2 de un brote en Panamá en el 2010, con el uso de Tecnología de Información Geográfica",
     .prefix = "\\pdf\\E3\\ET3_23_", .author = "Quintero_Batista", .suffix = ".pdf"},
    {.control = "DOC1", .top = 8280, .width = 9525, .height = 255,
     .caption = "ET3-26 Cartografía de la infraestructura de la salud en México",
     .prefix = "\\pdf\\E3\\ET3_26_", .author = "Espinoza_Lara", .suffix = ".pdf"},
    {.control = "DOC15", .top = 8760, .width = 9525, .height = 495,
     .caption = "ET3-28 Metodología para determinar la distribución espacial y tendencia de la diabetes mellitus, utilizando SIG sobre análisis clúster",
     .prefix = "\\pdf\\E3\\ET3_28_", .author = "Villanueva_Solis", .suffix = ".pdf"},
};

// Titles run from 2640 down to 8760 + 495 = 9255, inside the 10455 client height. Rows end at 4680
// + 9525 = 14205, inside the 15105 width. The buttons sit on the common row at 0, 720 apart.
constexpr PaperList FirstList{
    .caption = "Ponencias del eje temático número 3",
    .clientWidth = 15105,
    .clientHeight = 10455,
    .background = "catalogue-background",
    .icon = "icon",
    .controls = FirstControls,
    .titleLeft = 4680,
    .titleFont = TitleFont,
    .titles = FirstTitles,
};

// DOCS3_2: axis 3, second part. No background, the hand as its window icon
// and the arrow over its buttons.
constexpr ControlLayout SecondControls[] = {
    menuButton(0, 0, Pointer::Arrow),
    atrasButton(720, 0, Pointer::Arrow),
    adelanteButton(1440, 0, Pointer::Arrow),
    emblem("emblem-axis3"),
    partCaption("SEGUNDA PARTE"),
};

// Eight rows, most of them 615 tall, with the same 225 gap: 3360 + 615 + 225 = 4200 and 4200 + 615
// + 225 = 5040. The caption and the prefix are separate fields, so editing one never changes the
// other.
constexpr PaperTitle SecondTitles[] = {
    {.control = "DOC7", .top = 2880, .width = 9525, .height = 255,
     .caption = "ET3-29 Sistema de Información Geográfica municipal de Lerma (SIGLERMA), Estado de México.",
     .prefix = "\\pdf\\E3\\ET3_29-", .author = "Peña_Ocampo", .suffix = ".pdf"},
    {.control = "DOC5", .top = 3360, .width = 9525, .height = 615,
     .caption = "ET3-32 Geo-servicios electrónicos de la administración pública en los niveles autonómico y local en Aragón (España)",
     .prefix = "\\pdf\\E3\\ET3_32_", .author = "Bernal_Gracia", .suffix = ".pdf"},
    {.control = "DOC20", .top = 4200, .width = 9525, .height = 615,
     .caption = "ET3-42 Determinación de esquemas eficientes de programación de acciones de mantenimiento de una red vial",
     .prefix = "\\pdf\\E3\\ET3_42_", .author = "Muñoz_Tellez", .suffix = ".pdf"},
    {.control = "DOC21", .top = 5040, .width = 9525, .height = 615,
     .caption = "ET3-43 Propuesta de sistema de vehículos compartidos basado en un Sistema de Información Geográfica",
     .prefix = "\\pdf\\E3\\ET3_43_", .author = "Cervantes_Olmos", .suffix = ".pdf"},
    {.control = "DOC22", .top = 5880, .width = 9525, .height = 615,
     .caption = "ET3-45 Análisis de la Introducción del cultivo de arroz en la cuenca del río Cuareim utilizando un Sistema de Información Geográfica, imágenes satelitales y modelos de simulación",
     .prefix = "\\pdf\\E3\\ET3_45_", .author = "Acosta_Ferreira", .suffix = ".pdf"},
    {.control = "DOC9", .top = 6720, .width = 9525, .height = 495,
     .caption = "ET3-46 Desarrollo de un módulo hidro-geomático para la estimación de costos de daños por inundación: aplicación en la cuenca Lerma-Chapala (México)",
     .prefix = "\\pdf\\E3\\ET3_46_", .author = "Rangel_Duarte", .suffix = ".pdf"},
    {.control = "DOC2", .top = 7440, .width = 9525, .height = 495,
     .caption = "ET3-47 Medición de años de vida ajustados por discapacidad para  enfermedades relacionadas con inundaciones ocurridas de 2000-2006 en la cuenca Lerma-Chapala (México)",
     .prefix = "\\pdf\\E3\\ET3_47_", .author = "Escobar_Ledezma", .suffix = ".pdf"},
    {.control = "DOC23", .top = 8160, .width = 9525, .height = 615,
     .caption = "ET3-51 Elaboración de un SIGMA como herramienta base para el programa de ordenamiento ecológico y territorial del municipio de Tequixquiac, Edo. de México",
     .prefix = "\\pdf\\E3\\ET3_51 ", .author = "Galindo_Nava", .suffix = ".pdf"},
};

// Shorter than the first part: the last row ends at 8160 + 615 = 8775, inside the 9480 client
// height. Its icon name, hand-cursor, makes storedPicture return the hand built from HandRows, not
// a decoded resource.
constexpr PaperList SecondList{
    .caption = "Ponencias del eje temático número 3",
    .clientWidth = 15075,
    .clientHeight = 9480,
    .background = nullptr,
    .icon = "hand-cursor",
    .controls = SecondControls,
    .titleLeft = 4680,
    .titleFont = TitleFont,
    .titles = SecondTitles,
};

} // namespace

// Returns the DOCS3 list, a static object valid for the whole program.
const PaperList& axis3FirstList()
{
    return FirstList;
}

// Returns the DOCS3_2 list, which PaperTables.cpp registers under that name right after DOCS3.
const PaperList& axis3SecondList()
{
    return SecondList;
}

} // namespace quirven::layouts
