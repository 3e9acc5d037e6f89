#pragma once

#include "layouts/LayoutTypes.h"
#include "layouts/PaperListTypes.h"

namespace quirven::layouts {

// The page layout of a paper list: its own controls, then one label per
// title (left-aligned at the page's title column, in the title face,
// TitleColour on white, with the hand). Assembled once per list and kept
// for the run.
const PageLayout& pageLayoutOf(const PaperList& list);

} // namespace quirven::layouts
