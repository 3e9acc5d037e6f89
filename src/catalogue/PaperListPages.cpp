#include "catalogue/PaperListPages.h"

#include "shell/Navigator.h"

namespace quirven::catalogue {

namespace {
struct Bare {
    const char* name;
    layouts::PageLayout layout;
};
const Bare BarePages[] = {
    {"MAGISTRALES", {.caption = "Ponencias magistrales", .clientWidth = 14520, .clientHeight = 7545, .icon = "icon"}},
    {"Form4", {.caption = "Ponencias del eje temático número 1", .clientWidth = 15195, .clientHeight = 10530, .icon = "icon"}},
    {"DOCs2", {.caption = "Ponencias del eje temático 2", .clientWidth = 14970, .clientHeight = 9465, .icon = "icon"}},
    {"DOCS3", {.caption = "Ponencias del eje temático número 3", .clientWidth = 15105, .clientHeight = 10455, .icon = "icon"}},
    {"DOCS3_2", {.caption = "Ponencias del eje temático número 3", .clientWidth = 15075, .clientHeight = 9480, .icon = "hand-cursor"}},
    {"DOCS4", {.caption = "Ponencias del eje temático número 4", .clientWidth = 15195, .clientHeight = 10530, .icon = "icon"}},
    {"DOCS4_2", {.caption = "Ponencias del eje temático número 4", .clientWidth = 15195, .clientHeight = 10530, .icon = "icon"}},
    {"DOCS5", {.caption = "Ponencias del eje temático número 5", .clientWidth = 15195, .clientHeight = 10530, .icon = "icon"}},
    {"DOCS6", {.caption = "Ponencias del eje temático número 6", .clientWidth = 15195, .clientHeight = 10530, .icon = "icon"}},
    {"DOCS6_2", {.caption = "Ponencias del eje temático número 6", .clientWidth = 15195, .clientHeight = 10530, .icon = "icon"}},
};
} // namespace

void registerPaperListPages(shell::Navigator& navigator)
{
    for (const Bare& bare : BarePages)
        navigator.registerPage(bare.name, [&bare] { return std::make_unique<shell::Page>(bare.name, bare.layout); });
}

} // namespace quirven::catalogue
