#pragma once

#include "movie/geometry/Paint.h"
#include "movie/raster/CoverageRasteriser.h"
#include "movie/raster/SpanFiller.h"
#include "movie/raster/Surface.h"

#include <QTransform>

#include <vector>

namespace quirven::movie {

struct ClipArea;
struct LineOutline;
struct ShapeLayer;

// Antialiased fills drawn by our own rasteriser straight into a surface's
// premultiplied pixels. Each call returns false, having drawn nothing, for
// what it cannot draw (a paint that is not solid or a gradient, a transform
// it cannot take); the caller then has Qt draw it.
class CoverageFill {
public:
    explicit CoverageFill(CoverageRasteriser& rasteriser) : rasteriser_(rasteriser) {}

    // All areas of a fill layer in one pass; paints[i] is style i + 1's.
    bool fillAreas(const Surface& surface, const ShapeLayer& layer, const QTransform& transform,
                   const std::vector<const Paint*>& paints);
    // A line's outline, under the non-zero rule.
    bool fillOutline(const Surface& surface, const LineOutline& outline, const QTransform& transform,
                     const Paint& paint);
    // Lays `layer` (whose image lies on the device where `surface`'s does
    // at its own origin) over `surface` through the coverage of `clip`: a
    // mask with antialiased edges.
    void maskOnto(const Surface& surface, const Surface& layer, const ClipArea& clip);

private:
    static bool writable(const Surface& surface);

    CoverageRasteriser& rasteriser_;
    std::vector<SpanFiller> fillers_; // kept for their room between calls
    // A row's summed paints, and each pixel's coverage not yet taken.
    std::vector<uint32_t> sums_;
    std::vector<uint8_t> shares_, room_;
};

} // namespace quirven::movie
