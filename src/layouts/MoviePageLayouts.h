#pragma once

#include "layouts/LayoutTypes.h"

namespace quirven::layouts {

// The movie pages: one movie beneath the navigation buttons.

// Presentation and programme.
const PageLayout& form2Layout();
const PageLayout& pres2Layout();
const PageLayout& programaEventoLayout();
const PageLayout& programaEvento2Layout();
const PageLayout& programaEvento3Layout();

// About, sponsors, directories and credits.
const PageLayout& quirvenLayout();
const PageLayout& form5Layout();
const PageLayout& directorioZeltLayout();
const PageLayout& dirFacLayout();
const PageLayout& dirComisionLayout();
const PageLayout& creditosLayout();

} // namespace quirven::layouts
