/*
 * Pairs each of the ten list pages with its paper list and registers them with the navigator.
 * Pages gives each name its Load style and its Menu, Atras and ADELANTE targets. The lists
 * themselves come from the layouts, matched by page name.
 */
#include "catalogue/PaperListPages.h"

#include "catalogue/PaperListPage.h"
#include "layouts/PaperTables.h"
#include "shell/Navigator.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

namespace quirven::catalogue {

namespace {

using enum ListLoad;

// Each page's Load, and where Menu, Atras and ADELANTE lead.
constexpr ListPageMember Pages[] = {
    {"MAGISTRALES", TopSizeButtonRow, {"Form1", "Form3", "Form4"}},
    {"Form4", SizeOnly, {"Form1", "MAGISTRALES", "DOCs2"}},
    {"DOCs2", TopSizeButtonRow, {"Form1", "Form4", "DOCS3"}},
    {"DOCS3", TopSizeButtonRow, {"Form1", "DOCs2", "DOCS3_2"}},
    {"DOCS3_2", TopSizeButtonRow, {"Form1", "DOCS3", "DOCS4"}},
    {"DOCS4", TopSizeButtonRow, {"Form1", "DOCS3_2", "DOCS4_2"}},
    {"DOCS4_2", TopSizeButtonRow, {"Form1", "DOCS4", "DOCS5"}},
    {"DOCS5", TopSizeButtonRow, {"Form1", "DOCS4_2", "DOCS6"}},
    {"DOCS6", TopSizeButtonRow, {"Form1", "DOCS5", "DOCS6_2"}},
    {"DOCS6_2", TopSizeButtonRow, {"Form1", "DOCS6", "Form5"}},
};

} // namespace

// The first check runs over every list before any page is registered. The second check can throw
// midway, after the entries before it are already registered.
void registerPaperListPages(shell::Navigator& navigator)
{
    // Every list has its page here and every page its list, or the start-up
    // stops.
    for (const layouts::NamedPaperList& named : layouts::paperLists())
        if (std::none_of(std::begin(Pages), std::end(Pages),
                         [&](const ListPageMember& m) { return std::strcmp(m.name, named.page) == 0; }))
            throw std::logic_error(std::string("paper list of ") + named.page + " has no list page");
    for (const ListPageMember& member : Pages) {
        const layouts::PaperList* list = layouts::paperListOf(member.name);
        if (!list)
            throw std::logic_error(std::string("list page ") + member.name + " has no paper list");
        // The factory keeps a reference to the Pages entry, which lives for the run, along with
        // the list pointer. Each call builds a fresh PaperListPage, and the three targets go to
        // the navigator with it.
        navigator.registerPage(member.name, [&member, list] { return std::make_unique<PaperListPage>(member, *list); },
                               {member.targets.menu, member.targets.atras, member.targets.adelante});
    }
}

} // namespace quirven::catalogue
