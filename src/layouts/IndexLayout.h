#pragma once

#include "layouts/LayoutTypes.h"

namespace quirven::layouts {

// The thematic-axis index Form3: title movie, the six axis images around the
// keynote image on a dashed circle, and the navigation buttons.
const PageLayout& indexLayout();

} // namespace quirven::layouts
