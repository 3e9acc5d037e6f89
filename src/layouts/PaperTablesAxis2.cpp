#include "layouts/PaperTables.h"

namespace quirven::layouts {

namespace {

constexpr FontSpec Axis2TitleFont{"Gill Sans MT", 11.25, true};

// DOCs2: axis 2, one paper in a larger face. The three buttons are laid out one on another.
constexpr ControlLayout Controls[] = {
    menuButton(4560, 8640),
    atrasButton(4560, 8640),
    adelanteButton(4560, 8640),
    emblem("emblem-axis2"),
};

constexpr PaperTitle Titles[] = {
    {.control = "DOC1", .top = 4800, .width = 9525, .height = 375,
     .caption = "1. La propiedad intelectual en el entorno digital: ¿una protección del conocimiento?",
     .prefix = "\\pdf\\E2\\ET2_15_", .author = "Salazar_Ibarra", .suffix = ".pdf"},
};

constexpr PaperList List{
    .caption = "Ponencias del eje temático 2",
    .clientWidth = 14970,
    .clientHeight = 9465,
    .background = "catalogue-background",
    .icon = "icon",
    .controls = Controls,
    .titleLeft = 4800,
    .titleFont = Axis2TitleFont,
    .titles = Titles,
};

} // namespace

const PaperList& axis2List()
{
    return List;
}

} // namespace quirven::layouts
