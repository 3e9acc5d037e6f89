#include "movie/RenderCache.h"

#include "movie/BitmapProblems.h"

namespace quirven::movie {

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
        // Kept pixels name geometries by address, and these are going.
        shapePixels_.clear();
        morphs_.clear();
    }
}

const ShapeGeometry& RenderCache::morph(const MorphShapeCharacter& morph, uint16_t ratio)
{
    auto key = std::make_pair(static_cast<const void*>(&morph), ratio);
    auto it = morphs_.find(key);
    if (it == morphs_.end())
        it = morphs_.emplace(key, buildGeometry(morph, ratio / 65535.0)).first;
    return it->second;
}

const QImage& RenderCache::bitmap(uint16_t id)
{
    auto it = bitmaps_.find(id);
    if (it == bitmaps_.end()) {
        QImage image;
        if (const Character* c = movie_->character(id))
            if (const auto* b = std::get_if<BitmapCharacter>(c))
                image = decodeReportingProblems(*movie_, id, *b);
        it = bitmaps_.emplace(id, std::move(image)).first;
    }
    return it->second;
}

const QImage& RenderCache::bitmap(uint16_t id, const ColorTransform& t)
{
    if (t.isIdentity())
        return bitmap(id);
    if (tintedBitmaps_.size() > 32)
        tintedBitmaps_.clear();
    auto key = std::make_pair(id, std::vector<int32_t>{t.multR, t.multG, t.multB, t.multA, t.addR, t.addG, t.addB, t.addA});
    auto it = tintedBitmaps_.find(key);
    if (it == tintedBitmaps_.end()) {
        const QImage& source = bitmap(id);
        it = tintedBitmaps_.emplace(key, source.isNull() ? QImage() : transformColors(source, t)).first;
    }
    return it->second;
}

} // namespace quirven::movie
