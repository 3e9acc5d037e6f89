#pragma once

#include "movie/model/Units.h"

#include <QImage>

namespace quirven::movie {

// A bitmap seen through a colour transform. The transform works on each
// pixel's own colour and alpha (the stored colour divided by its alpha),
// every channel clamped to 0..255, and the result is stored premultiplied
// again. A pixel of no alpha has no colour left to divide out: it counts
// as black, so an added alpha shows it as a shade of the added colours.
QImage transformColors(const QImage& image, const ColorTransform& transform);

} // namespace quirven::movie
