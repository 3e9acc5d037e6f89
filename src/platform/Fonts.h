#pragma once

namespace quirven::platform {

// The layouts name Windows faces. Maps them once, before any widget is
// built, to the closest free faces installed with the program.
void installFontSubstitutes();

} // namespace quirven::platform
