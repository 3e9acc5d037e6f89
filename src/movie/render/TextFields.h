#pragma once

#include "movie/model/Movie.h"
#include "movie/render/DrawCommand.h"
#include "movie/render/QtPainting.h"

namespace quirven::movie {

// A text field's initial text in a device font, as its EditText command says.
void drawTextField(const Surface& surface, const DrawCommand& cmd, const Movie& movie);

} // namespace quirven::movie
