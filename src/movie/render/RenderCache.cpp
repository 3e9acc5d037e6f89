#include "movie/render/RenderCache.h"

namespace quirven::movie {

RenderCache::RenderCache(std::shared_ptr<const Movie> movie) : movie_(std::move(movie)), paintValues_(*movie_) {}

RenderCache::~RenderCache() = default;

const ShapeGeometry& RenderCache::shape(const ShapeCharacter& shape)
{
    auto it = shapes_.find(&shape);
    if (it == shapes_.end())
        it = shapes_.emplace(&shape, buildGeometry(shape.outline)).first;
    return it->second;
}

const ShapeGeometry& RenderCache::glyph(const Glyph& glyph)
{
    auto it = shapes_.find(&glyph);
    if (it == shapes_.end())
        it = shapes_.emplace(&glyph, buildGeometry(glyph.outline)).first;
    return it->second;
}

void RenderCache::startFrame()
{
    // A tween visits each ratio once per loop; keep a bounded number of
    // them. Letting them go only between frames keeps the geometries that
    // a frame's draw commands point to alive until it is painted.
    if (morphs_.size() > 256) {
        // Kept pixels and paint values name geometries by address, and
        // these are going.
        shapePixels_.clear();
        paintValues_.clear();
        morphs_.clear();
    }
    paintValues_.trim();
}

const ShapeGeometry& RenderCache::morph(const MorphShapeCharacter& morph, uint16_t ratio)
{
    auto key = std::make_pair(static_cast<const void*>(&morph), ratio);
    auto it = morphs_.find(key);
    if (it == morphs_.end())
        it = morphs_.emplace(key, buildGeometry(morph, ratio / 65535.0)).first;
    return it->second;
}

} // namespace quirven::movie
