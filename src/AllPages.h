#pragma once

namespace quirven {

// Makes every page of the navigator known to the page frame.
void registerAllPages();

} // namespace quirven
