/*
 * Holds axis 4's two pages, DOCS4 and DOCS4_2, as constant control and title arrays. Each pair is
 * wrapped in a PaperList returned by axis4FirstList or axis4SecondList. Both control arrays list
 * the emblem and part caption before the three buttons, the reverse of the other axis pages. The
 * second page places its forward button 840 after the back button instead of 720. Both lists share
 * the caption and TitleFont but differ in size and titleLeft.
 */
#include "layouts/PaperTables.h"

namespace quirven::layouts {

namespace {

// DOCS4: axis 4, first part.
constexpr ControlLayout FirstControls[] = {
    emblem("emblem-axis4"),
    partCaption("PRIMERA PARTE"),
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
};

// Eight rows in page order, each top being the previous top plus its height plus 225: 2400 + 495 +
// 225 = 3120, then 3120 + 255 + 225 = 3600. DOC40 stands among one- and two-digit names, so
// lookups by control name must use it exactly as written.
constexpr PaperTitle FirstTitles[] = {
    {.control = "DOC10", .top = 2400, .width = 9525, .height = 495,
     .caption = "ET4-11 A medida de accessibilidade como identificadora de diferenciação sócio-espacial: o caso de cidades do extremo sul do Brasil",
     .prefix = "\\pdf\\E4\\ET4_11_", .author = "Oliveira_Santos", .suffix = ".pdf"},
    {.control = "DOC12", .top = 3120, .width = 9525, .height = 255,
     .caption = "ET4-12 Mobilidade sustentável, bicicletas e universidade dispersa: relações e potencialidades",
     .prefix = "\\pdf\\E4\\ET4_12_", .author = "Carvalho_Ribeiro", .suffix = ".pdf"},
    {.control = "DOC11", .top = 3600, .width = 9525, .height = 495,
     .caption = "ET4-13 Simulação de crescimento, morfologias e o papel dos recursos hídricos nadinâmica de expansão urbana",
     .prefix = "\\pdf\\E4\\ET4-13_", .author = "Almeida_Costa", .suffix = ".pdf"},
    {.control = "DOC7", .top = 4320, .width = 9525, .height = 495,
     .caption = "ET4-14 Crescimento urbano simulado de Torres. RS: uma ferramenta aplicada aoplanejamento urbano e ambiental",
     .prefix = "\\pdf\\E4\\ET4_14_", .author = "Barbosa_Teixeira", .suffix = ".pdf"},
    {.control = "DOC40", .top = 5040, .width = 9525, .height = 255,
     .caption = "ET4-16 Geoprocessamento no Planejamento Urbano",
     .prefix = "\\pdf\\E4\\ET4_16_", .author = "Machado_Gomes", .suffix = ".pdf"},
    {.control = "DOC1", .top = 5520, .width = 9525, .height = 495,
     .caption = "ET4-18 Posibilidades de aplicación de un análisis de sensibilidad secuencial a un modelo basado en técnicas SIG y evaluación multicriterio",
     .prefix = "\\pdf\\E4\\ET4_18_", .author = "Serrano_Blasco", .suffix = ".pdf"},
    {.control = "DOC3", .top = 6240, .width = 9525, .height = 255,
     .caption = "ET4-19 La segregación socio-residencial en ciudades intermedias El caso de Bahía Blanca - Argentina",
     .prefix = "\\pdf\\E4\\ET4_19_", .author = "Paredes_Arce", .suffix = ".pdf"},
    {.control = "DOC6", .top = 6720, .width = 9525, .height = 615,
     .caption = "ET4-22 A produção de informações sobre a ocorrência de áreas antropizadas como base para análisesespaciais urbanas e regionais",
     .prefix = "\\pdf\\E4\\ET4-22_", .author = "Moreira_Cardoso", .suffix = ".pdf"},
};

// titleLeft 5040 is the furthest right of any list, so rows end at 5040 + 9525 = 14565, inside the
// 15255 width. The last row ends at 6720 + 615 = 7335 of the 10650 height.
constexpr PaperList FirstList{
    .caption = "Ponencias del eje temático número 4",
    .clientWidth = 15255,
    .clientHeight = 10650,
    .background = "catalogue-background",
    .icon = "icon",
    .controls = FirstControls,
    .titleLeft = 5040,
    .titleFont = TitleFont,
    .titles = FirstTitles,
};

// DOCS4_2: axis 4, second part.
constexpr ControlLayout SecondControls[] = {
    emblem("emblem-axis4"),
    partCaption("SEGUNDA PARTE"),
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1560, 0),
};

// Eight rows. The last is 975 tall, six 120-steps above 255, and ends at 6240 + 975 = 7215, inside
// the 8085 client height of SecondList. The others keep the 225 gap, for example 5040 + 495 + 225
// = 5760.
constexpr PaperTitle SecondTitles[] = {
    {.control = "DOC1", .top = 2640, .width = 9525, .height = 255,
     .caption = "ET4-23 Análise  morfológica sobre a Influência do sistema de transporte naacessibilidade urbana",
     .prefix = "\\pdf\\E4\\ET4_23 ", .author = "Nogueira_Lopes", .suffix = ".pdf"},
    {.control = "DOC2", .top = 3120, .width = 9525, .height = 255,
     .caption = "ET4-24 Crescimento urbano, segregação espacial e configuração urbana ",
     .prefix = "\\pdf\\E4\\ET4_24_", .author = "Rocha_Martins", .suffix = ".pdf"},
    {.control = "DOC8", .top = 3600, .width = 9525, .height = 255,
     .caption = "ET4-25 Implementación de una red geodesica GPS en Tegucigalpa, Honduras",
     .prefix = "\\pdf\\E4\\ET4_25_", .author = "Zelaya_Funes", .suffix = ".pdf"},
    {.control = "DOC9", .top = 4080, .width = 9525, .height = 255,
     .caption = "ET4-26 Ruido y quietud en los parques de Madrid (España): un análisis ambiental con SIG",
     .prefix = "\\pdf\\E4\\ET4_26_", .author = "Gallego_Moya", .suffix = ".pdf"},
    {.control = "DOC3", .top = 4560, .width = 9525, .height = 255,
     .caption = "ET4-27 Conectividad municipal y regional en el Estado de Jalisco, 2009",
     .prefix = "\\pdf\\E4\\ET4_27_", .author = "Orozco_Tapia", .suffix = ".pdf"},
    {.control = "DOC5", .top = 5040, .width = 9525, .height = 495,
     .caption = "ET4-29. Geoprocessamento na requalificação urbana: evolução e contexto no pensamento urbano e estudo de caso no hipercentro de Belo Horizonte-MG, Brasil.",
     .prefix = "\\pdf\\E4\\ET4_29_", .author = "Pinheiro_Dias", .suffix = ".pdf"},
    {.control = "DOC4", .top = 5760, .width = 9525, .height = 255,
     .caption = "ET4-33.Conducción sustentable de vehículoa automotores a través del uso de información geográfica",
     .prefix = "\\pdf\\E4\\ET4_33_", .author = "Cuevas_Arriaga", .suffix = ".pdf"},
    {.control = "DOC7", .top = 6240, .width = 9525, .height = 975,
     .caption = "ET4-36 Estimación de costos de daños directos por inundación en zonas habitacionales con empleo de curvas costo versus altura de agua alcanzada: caso  estudio valle de Chalco Solidaridad, estado de México",
     .prefix = "\\pdf\\E4\\ET4_36_", .author = "Benitez_Osorio", .suffix = ".pdf"},
};

// Wider than the first part at 15465 but only 8085 tall. Titles begin at 4800 and so end at 14325.
constexpr PaperList SecondList{
    .caption = "Ponencias del eje temático número 4",
    .clientWidth = 15465,
    .clientHeight = 8085,
    .background = "catalogue-background",
    .icon = "icon",
    .controls = SecondControls,
    .titleLeft = 4800,
    .titleFont = TitleFont,
    .titles = SecondTitles,
};

} // namespace

// Returns the DOCS4 list; the static object outlives every caller.
const PaperList& axis4FirstList()
{
    return FirstList;
}

// Returns the DOCS4_2 list, registered under that name in PaperTables.cpp.
const PaperList& axis4SecondList()
{
    return SecondList;
}

} // namespace quirven::layouts
