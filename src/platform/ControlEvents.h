#pragma once

#include <functional>

namespace quirven::platform {

// An event handler of a page: runs when its control raises the event.
using Handler = std::function<void()>;

} // namespace quirven::platform
