#pragma once

#include "movie/geometry/ShapeGeometry.h"
#include "movie/model/Movie.h"
#include "movie/render/PaintValues.h"
#include "movie/render/ShapePixelCache.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace quirven::movie {

// What the renderer derives from the immutable model and keeps between
// frames: shape geometries, morph shapes at the ratios in use, shapes as
// drawn, and what painters make for drawing (PaintValues). All but the
// last are used on the thread that builds and plans a frame, and painters
// are handed only the last.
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
    // Shapes as drawn in earlier frames; its keys name geometries above.
    ShapePixelCache& shapePixels() { return shapePixels_; }
    PaintValues& paintValues() { return paintValues_; }

private:
    std::shared_ptr<const Movie> movie_;
    std::unordered_map<const void*, ShapeGeometry> shapes_;
    std::map<std::pair<const void*, uint16_t>, ShapeGeometry> morphs_;
    ShapePixelCache shapePixels_;
    PaintValues paintValues_;
};

} // namespace quirven::movie
