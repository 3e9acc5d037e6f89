/*
 * Binds each catalogue page name to its paper-list function, and finds a page's list by that name.
 */
#include "layouts/PaperTables.h"

#include <cstring>

namespace quirven::layouts {

namespace {
constexpr NamedPaperList Lists[] = {
    {"MAGISTRALES", keynoteList},    {"Form4", axis1List},          {"DOCs2", axis2List},
    {"DOCS3", axis3FirstList},       {"DOCS3_2", axis3SecondList},  {"DOCS4", axis4FirstList},
    {"DOCS4_2", axis4SecondList},    {"DOCS5", axis5List},          {"DOCS6", axis6FirstList},
    {"DOCS6_2", axis6SecondList},
};
} // namespace

std::span<const NamedPaperList> paperLists()
{
    return Lists;
}

// Scans the ten entries in tour order with strcmp; the first match wins, no match gives null, and
// page must not be null.
const PaperList* paperListOf(const char* page)
{
    for (const NamedPaperList& named : Lists)
        if (std::strcmp(named.page, page) == 0)
            return &named.list();
    return nullptr;
}

} // namespace quirven::layouts
