#pragma once

#include "movie/geometry/Paint.h"
#include "movie/model/Styles.h"

#include <functional>

namespace quirven::movie {

// Finds a bitmap by id as it looks under a colour transform (null when
// there is none).
using BitmapLookup = std::function<QImage(uint16_t id, const ColorTransform& colors)>;

Paint solidPaint(Rgba color);
Paint paintOf(const FillStyle& fill, const ColorTransform& colors, const BitmapLookup& bitmaps);
// A line's paint: its fill when it has one, else its colour.
Paint paintOf(const LineStyle& line, const ColorTransform& colors, const BitmapLookup& bitmaps);

} // namespace quirven::movie
