#pragma once

#include "movie/geometry/EdgePath.h"
#include "movie/geometry/LineOutline.h"
#include "movie/geometry/Paint.h"
#include "movie/geometry/ShapeGeometry.h"
#include "movie/model/Movie.h"
#include "movie/render/RenderCacheValues.h"

#include <QImage>

#include <array>
#include <map>
#include <mutex>
#include <unordered_map>

namespace quirven::movie {

// What the painters of a frame make for drawing shapes and then share,
// each value made on first use: all of it may be asked for from any of
// them at once, and what it gives is immutable and stays put until the
// renderer lets it go between frames. Keyed by the address of a style or
// layer within a geometry the renderer keeps.
class PaintValues {
public:
    explicit PaintValues(const Movie& movie) : movie_(movie) {}

    // A style's paint under a colour transform: building gradient ramps
    // every frame cost more than filling small shapes.
    const Paint& paint(const FillStyle& fill, const ColorTransform& colors);
    const Paint& paint(const LineStyle& line, const ColorTransform& colors);
    // A scaling line's outline at a width, in the shape's own space, cut
    // into edges as finely as `transform`'s scale needs: the same in every
    // frame at that scale, so stroked once and then only filled.
    const LineOutline& lineOutline(const ShapeLayer& lines, double width, const QTransform& transform);
    // A fill style's area joined into contours, for what Qt draws.
    const EdgePath& area(const ShapeLayer& fills, uint16_t style);
    // A bitmap decoded, under a colour transform; null when the id names
    // no decodable bitmap.
    QImage bitmap(uint16_t id, const ColorTransform& colors = {});

    // Between frames only, when no painter asks.
    void trim();
    void clear();

private:
    struct PaintKey {
        const void* style;
        ColorTransform colors;
        friend bool operator==(const PaintKey&, const PaintKey&) = default;
    };
    struct PaintKeyHash {
        size_t operator()(const PaintKey& k) const;
    };
    struct OutlineKey {
        const void* lines;
        double width;
        int scaleStep;
        friend bool operator==(const OutlineKey&, const OutlineKey&) = default;
    };
    struct OutlineKeyHash {
        size_t operator()(const OutlineKey& k) const;
    };
    // Under bitmapLock_.
    const QImage& decoded(uint16_t id);
    const QImage& tinted(uint16_t id, const ColorTransform& colors);

    const Movie& movie_;
    RenderCacheValues<PaintKey, Paint, PaintKeyHash> paints_;
    RenderCacheValues<OutlineKey, LineOutline, OutlineKeyHash> lineOutlines_;
    RenderCacheValues<std::pair<const void*, uint16_t>, EdgePath, AddressAndHash<uint16_t>> areas_;
    std::mutex bitmapLock_;
    std::unordered_map<uint16_t, QImage> bitmaps_;
    std::map<std::pair<uint16_t, std::array<int32_t, 8>>, QImage> tintedBitmaps_;
};

} // namespace quirven::movie
