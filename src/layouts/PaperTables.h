#pragma once

#include "layouts/PaperListTypes.h"

#include <span>

namespace quirven::layouts {

// The keynote page and the nine axis pages, each with its titles.
const PaperList& keynoteList();      // MAGISTRALES
const PaperList& axis1List();        // Form4
const PaperList& axis2List();        // DOCs2
const PaperList& axis3FirstList();   // DOCS3
const PaperList& axis3SecondList();  // DOCS3_2
const PaperList& axis4FirstList();   // DOCS4
const PaperList& axis4SecondList();  // DOCS4_2
const PaperList& axis5List();        // DOCS5
const PaperList& axis6FirstList();   // DOCS6
const PaperList& axis6SecondList();  // DOCS6_2

struct NamedPaperList {
    const char* page;
    const PaperList& (*list)();
};

// All ten, in the order of the tour: the one place that says which page
// shows which list.
std::span<const NamedPaperList> paperLists();
// The list a page shows; null for a page that shows none.
const PaperList* paperListOf(const char* page);

} // namespace quirven::layouts
