#include "pages/MoviePages.h"

#include "shell/Navigator.h"

namespace quirven::pages {

namespace {
struct Bare {
    const char* name;
    layouts::PageLayout layout;
};
const Bare BarePages[] = {
    {"Form2", {.caption = "Presentación...", .clientWidth = 15195, .clientHeight = 10410, .icon = "icon"}},
    {"PRES2", {.caption = "Presentación", .clientWidth = 15165, .clientHeight = 10380, .icon = "icon"}},
    {"PROGRAMA_EVENTO", {.caption = "Programa del evento", .clientWidth = 9390, .clientHeight = 8430, .icon = "icon"}},
    {"PROGRAMA_EVENTO2", {.caption = "Programa del evento", .clientWidth = 9990, .clientHeight = 7755, .icon = "icon"}},
    {"PROGRAMA_EVENTO3", {.caption = "Programa del evento", .clientWidth = 9540, .clientHeight = 8100, .icon = "icon"}},
    {"QUIRVEN", {.caption = "Acerca de QUIRVEN", .clientWidth = 14730, .clientHeight = 8340, .icon = "icon"}},
    {"Form5", {.caption = "Organismos participantes", .clientWidth = 15195, .clientHeight = 10605, .icon = "icon"}},
    {"DirectorioZELT", {.caption = "Directorio de la Universidad Zeltoria", .clientWidth = 15195, .clientHeight = 7590, .icon = "icon"}},
    {"DIRFAC", {.caption = "Directorio de la Orvena, ZELT", .clientWidth = 4680, .clientHeight = 3090, .icon = "icon"}},
    {"DIRCOMISION", {.caption = "Directorio de la comisión organizadora del evento", .clientWidth = 9840, .clientHeight = 8595, .icon = "icon"}},
    {"CREDITOS", {.caption = "Créditos", .clientWidth = 15375, .clientHeight = 10650, .icon = "icon"}},
};
} // namespace

void registerMoviePages(shell::Navigator& navigator)
{
    for (const Bare& bare : BarePages)
        navigator.registerPage(bare.name, [&bare] { return std::make_unique<shell::Page>(bare.name, bare.layout); });
}

} // namespace quirven::pages
