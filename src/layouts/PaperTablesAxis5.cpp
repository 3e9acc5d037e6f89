/*
 * Describes the single DOCS5 page for axis 5: buttons on the common row at 0, an emblem, four
 * titles, and a PaperList returned by axis5List, all constant and file-local.
 */
#include "layouts/PaperTables.h"

namespace quirven::layouts {

namespace {

// DOCS5: axis 5.
constexpr ControlLayout Controls[] = {
    menuButton(0, 0),
    atrasButton(720, 0),
    adelanteButton(1440, 0),
    emblem("emblem-axis5"),
};

// Four rows at tops 3360, 4200, 5040 and 5880. Each top is the last top plus its height plus 225,
// as in 3360 + 615 + 225 = 4200.
constexpr PaperTitle Titles[] = {
    {.control = "DOC4", .top = 3360, .width = 9525, .height = 615,
     .caption = "ET3-12 Propuesta metodológica para la identificación de satisfactores de competencias de la enseñanza de la ciencia de la información geográfica",
     .prefix = "\\pdf\\E5\\ET5-12_", .author = "Rosales_Meza", .suffix = ".pdf"},
    {.control = "DOC3", .top = 4200, .width = 9525, .height = 615,
     .caption = "ET5-14 A inclusão de geoctecnolgias de informaçãonaprática docente de geografia: subsídios para a formação de novosprocessos de ensino-aprendizagem",
     .prefix = "\\pdf\\E5\\ET5_14_", .author = "Figueiredo_Neves", .suffix = ".pdf"},
    {.control = "DOC2", .top = 5040, .width = 9525, .height = 615,
     .caption = "ET5-15 La construcción de la infraestructura de datos espaciales en el Departamento de Geografía de la Universidad de Guadalajara",
     .prefix = "\\pdf\\E5\\ET5_15_", .author = "Lomeli_Chavez", .suffix = ".pdf"},
    {.control = "DOC1", .top = 5880, .width = 9525, .height = 375,
     .caption = "ET5-16 Aspectos Teóricos en la enseñanza de los SIG, relacionados a su origen y evolución",
     .prefix = "\\pdf\\E5\\ET5_16_", .author = "Arriola_Vidal", .suffix = ".pdf"},
};

// The widest client area here, 16575. Rows end at 4560 + 9525 = 14085, and the last ends at 6255
// of the 8745 height.
constexpr PaperList List{
    .caption = "Ponencias del eje temático número 5",
    .clientWidth = 16575,
    .clientHeight = 8745,
    .background = "catalogue-background",
    .icon = "icon",
    .controls = Controls,
    .titleLeft = 4560,
    .titleFont = TitleFont,
    .titles = Titles,
};

} // namespace

const PaperList& axis5List()
{
    return List;
}

} // namespace quirven::layouts
