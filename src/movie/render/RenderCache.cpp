#include "movie/render/RenderCache.h"

#include "movie/format/BitmapProblems.h"
#include "movie/geometry/BitmapColors.h"

namespace quirven::movie {

RenderCache::RenderCache(std::shared_ptr<const Movie> movie) : movie_(std::move(movie)) {}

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
        // Kept pixels, paints and outlines name geometries by address, and
        // these are going.
        dropDerived();
        morphs_.clear();
    }
    // A movie that tints a shape anew in every frame makes a paint a frame.
    if (paints_.size() > 4096)
        paints_.clear();
    // One that zooms a shape makes an outline for each step of its scale.
    if (lineOutlines_.size() > 4096)
        lineOutlines_.clear();
}

void RenderCache::dropDerived()
{
    shapePixels_.clear();
    paints_.clear();
    lineOutlines_.clear();
    areaPaths_.clear();
}

size_t RenderCache::PaintKeyHash::operator()(const PaintKey& k) const
{
    size_t h = std::hash<const void*>()(k.style);
    for (int32_t v : k.colors.terms())
        h = h * 1000003u ^ std::hash<int32_t>()(v);
    return h;
}

const Paint& RenderCache::paint(const FillStyle& fill, const ColorTransform& colors)
{
    return paints_.get(PaintKey{&fill, colors}, [&] {
        return paintOf(fill, colors, lockedBitmaps());
    });
}

const Paint& RenderCache::paint(const LineStyle& line, const ColorTransform& colors)
{
    return paints_.get(PaintKey{&line, colors}, [&] {
        return paintOf(line, colors, lockedBitmaps());
    });
}

size_t RenderCache::OutlineKeyHash::operator()(const OutlineKey& k) const
{
    return (std::hash<const void*>()(k.lines) * 1000003u ^ std::hash<double>()(k.width)) * 1000003u
        ^ std::hash<int>()(k.scaleStep);
}

const LineOutline& RenderCache::lineOutline(const ShapeLayer& lines, double width, const QTransform& transform)
{
    const int step = outlineScaleStep(transform);
    return lineOutlines_.get(OutlineKey{&lines, width, step},
                             [&] { return outlineOf(lines.path, lines.line, width, outlineTolerance(step)); });
}

const QPainterPath& RenderCache::areaPath(const ShapeLayer& fills, uint16_t style)
{
    return areaPaths_.get(std::make_pair(static_cast<const void*>(&fills), style),
                          [&] { return movie::areaPath(fills, style); });
}

BitmapLookup RenderCache::lockedBitmaps()
{
    return [this](uint16_t id, const ColorTransform& t) { return lockedBitmap(id, t); };
}

QImage RenderCache::lockedBitmap(uint16_t id, const ColorTransform& colors)
{
    std::lock_guard held(bitmapLock_);
    return bitmap(id, colors);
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
    auto key = std::make_pair(id, t.terms());
    auto it = tintedBitmaps_.find(key);
    if (it == tintedBitmaps_.end()) {
        const QImage& source = bitmap(id);
        it = tintedBitmaps_.emplace(key, source.isNull() ? QImage() : transformColors(source, t)).first;
    }
    return it->second;
}

} // namespace quirven::movie
