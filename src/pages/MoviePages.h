#pragma once

namespace quirven::shell {
class Navigator;
}

namespace quirven::pages {

// The eleven movie pages.
void registerMoviePages(shell::Navigator& navigator);

} // namespace quirven::pages
