/*
 * Blends a morph shape's start and end styles at ratio t (0 gives a, 1 gives b). Fields that are
 * not blended (kind, spread, caps, bitmap id) come from a.
 */
#include "movie/model/Styles.h"

#include <algorithm>

namespace quirven::movie {

FillStyle lerp(const FillStyle& a, const FillStyle& b, double t)
{
    FillStyle r = a;
    r.color = lerp(a.color, b.color, t);
    r.matrix = lerp(a.matrix, b.matrix, t);
    r.gradient.focalPoint = a.gradient.focalPoint + (b.gradient.focalPoint - a.gradient.focalPoint) * t;
    // With differing stop counts only the shorter list is kept: 3 stops against 5 blend to 3.
    size_t n = std::min(a.gradient.stops.size(), b.gradient.stops.size());
    r.gradient.stops.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const auto& sa = a.gradient.stops[i];
        const auto& sb = b.gradient.stops[i];
        // Rounded to the nearest step: ratios 0 and 255 at t = 0.5 give uint8_t(128.0) = 128.
        r.gradient.stops[i].ratio = uint8_t(sa.ratio + (int(sb.ratio) - sa.ratio) * t + 0.5);
        r.gradient.stops[i].color = lerp(sa.color, sb.color, t);
    }
    return r;
}

LineStyle lerp(const LineStyle& a, const LineStyle& b, double t)
{
    LineStyle r = a;
    r.width = uint16_t(a.width + (int(b.width) - a.width) * t + 0.5);
    r.color = lerp(a.color, b.color, t);
    // Only the start style's hasFill decides whether the line's fill is blended.
    if (a.hasFill)
        r.fill = lerp(a.fill, b.fill, t);
    return r;
}

} // namespace quirven::movie
