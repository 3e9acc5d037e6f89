#pragma once

#include "movie/format/ByteReader.h"
#include "movie/model/Movie.h"

namespace quirven::movie {

// Fills `movie` from the tags in `body`, up to the End tag or the body's
// end: each tag is handed to its reader, and what the reader gives goes
// into the dictionary or the main timeline. Throws FormatError on a
// structural fault.
void readTagsInto(Movie& movie, ByteReader& body);

} // namespace quirven::movie
