#pragma once

#include "movie/model/Characters.h"

#include <QImage>

#include <cstdint>
#include <span>
#include <vector>

namespace quirven::movie {

// Largest bitmap we decode, per side and in pixels; larger ones draw nothing.
inline constexpr int maxBitmapSide = 8192;
inline constexpr int64_t maxBitmapPixels = 4096 * 4096;

// Decodes a bitmap character to premultiplied ARGB; a null image when the
// data is corrupt or too large (the shapes that use it then fill with nothing).
QImage decodeBitmap(const BitmapCharacter& bitmap, const std::vector<uint8_t>& jpegTables);

// Joins JPEG tables and image data into one stream a decoder accepts: the
// format lets both carry their own start and end markers, and older movies
// prefix the data with an end marker.
std::vector<uint8_t> joinJpegStreams(std::span<const uint8_t> tables, std::span<const uint8_t> image);

} // namespace quirven::movie
