#pragma once

#include <QString>

namespace quirven::content {

// Writes SWF/ with every movie the pages name.
void writeSampleMovies(const QString& contentRoot);

} // namespace quirven::content
