#pragma once

#include "layouts/LayoutTypes.h"

namespace quirven::layouts {

// The cover Form1: logo movie, clock and date, the menu arc and the
// navigation buttons.
const PageLayout& coverLayout();

} // namespace quirven::layouts
