/*
 * Builds a list page's PageLayout on first request and caches it by the list's address for the
 * rest of the run. The list's own controls come first, then one label per title, so the fixed
 * controls lie above the titles.
 */
#include "layouts/PaperListLayout.h"

#include <map>
#include <memory>
#include <vector>

namespace quirven::layouts {

namespace {

// layout.controls is a span over controls, so both live in one heap object whose address never
// changes once it is made.
struct Assembled {
    std::vector<ControlLayout> controls;
    PageLayout layout;
};

ControlLayout titleLabel(const PaperList& list, const PaperTitle& title)
{
    return {.name = title.control, .kind = ControlKind::Label, .left = list.titleLeft, .top = title.top,
            .width = title.width, .height = title.height, .caption = title.caption, .font = list.titleFont,
            .fore = TitleColour, .back = White, .pointer = Pointer::Hand};
}

std::unique_ptr<Assembled> assemble(const PaperList& list)
{
    auto assembled = std::make_unique<Assembled>();
    assembled->controls.assign(list.controls.begin(), list.controls.end());
    for (const PaperTitle& title : list.titles)
        assembled->controls.push_back(titleLabel(list, title));
    assembled->layout = {
        .caption = list.caption,
        .clientWidth = list.clientWidth,
        .clientHeight = list.clientHeight,
        .background = list.background,
        .icon = list.icon,
        .controls = assembled->controls,
    };
    return assembled;
}

} // namespace

const PageLayout& pageLayoutOf(const PaperList& list)
{
    static std::map<const PaperList*, std::unique_ptr<Assembled>> assembled;
    // Keyed by address, so two lists with equal contents still get separate entries.
    auto& entry = assembled[&list];
    if (!entry)
        entry = assemble(list);
    return entry->layout;
}

} // namespace quirven::layouts
