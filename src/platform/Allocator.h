#pragma once

namespace quirven::platform {

// Sets the C library's allocator up for a long visit: every page move frees
// several megabytes (the page's window and its pictures) and makes them again.
// Called once, first thing in main().
void keepMemoryFlatOverPageMoves();

} // namespace quirven::platform
