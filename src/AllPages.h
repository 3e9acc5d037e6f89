#pragma once

namespace quirven {

// Makes every page of the navigator known to the page frame, and has the
// movie player report bad files as the rest of the program does.
void registerAllPages();

} // namespace quirven
