#pragma once

namespace quirven::shell {
class Navigator;
}

namespace quirven::catalogue {

// The keynote page and the nine axis pages.
void registerPaperListPages(shell::Navigator& navigator);

} // namespace quirven::catalogue
