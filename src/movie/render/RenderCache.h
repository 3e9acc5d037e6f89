#pragma once

#include "movie/geometry/LineOutline.h"
#include "movie/geometry/Paint.h"
#include "movie/geometry/ShapeGeometry.h"
#include "movie/geometry/StylePaints.h"
#include "movie/model/Movie.h"
#include "movie/render/RenderCacheValues.h"
#include "movie/render/ShapePixelCache.h"

#include <QImage>

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace quirven::movie {

// What the renderer derives from the immutable model and keeps between
// frames: shape paths, morph shapes at the ratios in use, decoded bitmaps,
// shapes as drawn.
class RenderCache {
public:
    explicit RenderCache(std::shared_ptr<const Movie> movie);
    ~RenderCache();

    const Movie& movie() const { return *movie_; }
    // Called before each frame is built: drops what has grown past its bound.
    void startFrame();
    const ShapeGeometry& shape(const ShapeCharacter& shape);
    const ShapeGeometry& morph(const MorphShapeCharacter& morph, uint16_t ratio);
    const ShapeGeometry& glyph(const Glyph& glyph);
    // Null image when the id names no decodable bitmap.
    const QImage& bitmap(uint16_t id);
    const QImage& bitmap(uint16_t id, const ColorTransform& transform);
    // Shapes as drawn in earlier frames; its keys name geometries above.
    ShapePixelCache& shapePixels() { return shapePixels_; }

    // The four below may be called from the threads that paint a frame's
    // bands at once; what they return stays put until the next startFrame.
    //
    // A style's paint under a colour transform, made on first use: building
    // gradient ramps every frame cost more than filling small shapes.
    const Paint& paint(const FillStyle& fill, const ColorTransform& colors);
    const Paint& paint(const LineStyle& line, const ColorTransform& colors);
    // A scaling line's outline at a width, in the shape's own space, cut
    // into edges as finely as `transform`'s scale needs: the same in every
    // frame at that scale, so stroked once and then only filled.
    const LineOutline& lineOutline(const ShapeLayer& lines, double width, const QTransform& transform);
    // A fill style's area as a path, for what Qt draws.
    const QPainterPath& areaPath(const ShapeLayer& fills, uint16_t style);

private:
    std::shared_ptr<const Movie> movie_;
    std::unordered_map<const void*, ShapeGeometry> shapes_;
    std::map<std::pair<const void*, uint16_t>, ShapeGeometry> morphs_;
    std::unordered_map<uint16_t, QImage> bitmaps_;
    std::map<std::pair<uint16_t, std::array<int32_t, 8>>, QImage> tintedBitmaps_;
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
    QImage lockedBitmap(uint16_t id, const ColorTransform& colors);
    // lockedBitmap, as paints look bitmaps up.
    BitmapLookup lockedBitmaps();
    void dropDerived();

    // Keyed by the address of a style or layer within a geometry above.
    RenderCacheValues<PaintKey, Paint, PaintKeyHash> paints_;
    RenderCacheValues<OutlineKey, LineOutline, OutlineKeyHash> lineOutlines_;
    RenderCacheValues<std::pair<const void*, uint16_t>, QPainterPath, AddressAndHash<uint16_t>> areaPaths_;
    ShapePixelCache shapePixels_;
    std::mutex bitmapLock_;
};

} // namespace quirven::movie
