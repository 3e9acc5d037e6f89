#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace quirven::swfwriter {

// The sample movies of the navigator's content: short animated titles
// (text as embedded glyphs) and shapes. Names are the files the pages open.
std::vector<QString> sampleMovieNames();
// The movie's bytes; empty for a name that is not a sample movie.
std::vector<uint8_t> sampleMovie(const QString& fileName);

} // namespace quirven::swfwriter
