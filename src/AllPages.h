#pragma once

namespace quirven {

// Makes every page of the navigator known to the page frame, and has the
// movie player report bad files as the rest of the program does. Throws
// std::logic_error, with one line naming each fault, when the page names do
// not hold together.
void registerAllPages();

} // namespace quirven
