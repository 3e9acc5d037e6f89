#pragma once

#include "shell/Page.h"

#include <memory>

namespace quirven::catalogue {

// The thematic-axis index Form3.
std::unique_ptr<shell::Page> makeIndexPage();

} // namespace quirven::catalogue
