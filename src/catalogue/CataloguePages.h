#pragma once

namespace quirven::shell {
class Navigator;
}

namespace quirven::catalogue {

// The axis index and the ten paper list pages.
void registerCataloguePages(shell::Navigator& navigator);

} // namespace quirven::catalogue
