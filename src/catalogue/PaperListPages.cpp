#include "catalogue/PaperListPages.h"

#include "catalogue/PaperListPage.h"
#include "layouts/PaperTables.h"
#include "shell/Navigator.h"

namespace quirven::catalogue {

namespace {

using enum ListLoad;

// Each page's list, its Load, and where Menu, Atras and ADELANTE lead.
constexpr ListPageMember Pages[] = {
    {"MAGISTRALES", layouts::keynoteList, TopSizeButtonRow, {"Form1", "Form3", "Form4"}},
    {"Form4", layouts::axis1List, SizeOnly, {"Form1", "MAGISTRALES", "DOCs2"}},
    {"DOCs2", layouts::axis2List, TopSizeButtonRow, {"Form1", "Form4", "DOCS3"}},
    {"DOCS3", layouts::axis3FirstList, TopSizeButtonRow, {"Form1", "DOCs2", "DOCS3_2"}},
    {"DOCS3_2", layouts::axis3SecondList, TopSizeButtonRow, {"Form1", "DOCS3", "DOCS4"}},
    {"DOCS4", layouts::axis4FirstList, TopSizeButtonRow, {"Form1", "DOCS3_2", "DOCS4_2"}},
    {"DOCS4_2", layouts::axis4SecondList, TopSizeButtonRow, {"Form1", "DOCS4", "DOCS5"}},
    {"DOCS5", layouts::axis5List, TopSizeButtonRow, {"Form1", "DOCS4_2", "DOCS6"}},
    {"DOCS6", layouts::axis6FirstList, TopSizeButtonRow, {"Form1", "DOCS5", "DOCS6_2"}},
    {"DOCS6_2", layouts::axis6SecondList, TopSizeButtonRow, {"Form1", "DOCS6", "Form5"}},
};

} // namespace

void registerPaperListPages(shell::Navigator& navigator)
{
    for (const ListPageMember& member : Pages)
        navigator.registerPage(member.name, [&member] { return std::make_unique<PaperListPage>(member); },
                               {member.targets.menu, member.targets.atras, member.targets.adelante});
}

} // namespace quirven::catalogue
