#pragma once

#include "movie/format/ReadError.h"
#include "movie/model/Movie.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace quirven::movie {

struct ReadResult {
    std::shared_ptr<const Movie> movie; // null when the file gives no movie
    ReadError error = ReadError::None;
    // What is wrong, without the file name: why there is no movie, or what
    // of the movie cannot be shown; empty when nothing is.
    std::string message;
};

// The largest movie body we agree to hold once decompressed. Real movies of
// the era stay far below; anything above is refused before inflating.
inline constexpr size_t maxMovieBytes = 64u << 20;

// `source` names the file the bytes came from, for later problems.
ReadResult readMovie(std::span<const uint8_t> file, const QString& source = {});

// Reads a file; reports the file and what is wrong with it, if anything
// (ProblemReport.h), and returns its movie, or none.
std::shared_ptr<const Movie> loadMovieFile(const QString& path, ReadResult* detail = nullptr);

} // namespace quirven::movie
