#pragma once

#include "movie/model/Movie.h"

#include <QImage>

namespace quirven::movie {

// Decodes bitmap `id` of `movie` as decodeBitmap does. A bitmap that will not
// decode, or whose decoder complains about its data, becomes one reported
// problem against the movie's file; Qt's image plug-ins say nothing of their own.
QImage decodeReportingProblems(const Movie& movie, uint16_t id, const BitmapCharacter& bitmap);

} // namespace quirven::movie
