#pragma once

#include "movie/BitmapColors.h"
#include "movie/BitmapDecoder.h"
#include "movie/CoverageRasteriser.h"
#include "movie/Movie.h"
#include "movie/ShapeGeometry.h"
#include "movie/ShapePixelCache.h"

#include <QImage>

#include <map>
#include <memory>
#include <unordered_map>

namespace quirven::movie {

// What the renderer derives from the immutable model and keeps between
// frames: shape paths, morph shapes at the ratios in use, decoded bitmaps,
// shapes as drawn.
class RenderCache {
public:
    explicit RenderCache(std::shared_ptr<const Movie> movie) : movie_(std::move(movie)) {}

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
    // Kept between frames so that its buffers are not made again for each.
    CoverageRasteriser& rasteriser() { return rasteriser_; }

private:
    std::shared_ptr<const Movie> movie_;
    std::unordered_map<const void*, ShapeGeometry> shapes_;
    std::map<std::pair<const void*, uint16_t>, ShapeGeometry> morphs_;
    std::unordered_map<uint16_t, QImage> bitmaps_;
    std::map<std::pair<uint16_t, std::vector<int32_t>>, QImage> tintedBitmaps_;
    ShapePixelCache shapePixels_;
    CoverageRasteriser rasteriser_;
};

} // namespace quirven::movie
