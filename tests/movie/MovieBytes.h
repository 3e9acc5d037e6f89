#pragma once

// Helpers for tests that build movies from bytes.
#include "movie/MovieRenderer.h"
#include "movie/format/Reader.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace quirven::movie::test {

// "68 00 1f 40" -> bytes; spaces are ignored.
inline std::vector<uint8_t> hex(const std::string& text)
{
    QByteArray raw = QByteArray::fromHex(QByteArray::fromStdString(text).replace(' ', ""));
    return {raw.begin(), raw.end()};
}

inline ReadResult read(const std::vector<uint8_t>& bytes)
{
    return readMovie(bytes);
}

// The stage as a movie given as bytes shows it first; null when the bytes
// give no movie.
inline QImage firstFrame(const std::vector<uint8_t>& bytes)
{
    auto movie = readMovie(bytes).movie;
    if (!movie)
        return {};
    MoviePlayer player(movie);
    MovieRenderer renderer(movie);
    return renderStage(player, renderer);
}

} // namespace quirven::movie::test
