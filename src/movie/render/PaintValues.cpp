/*
 * Makes the values shapes are drawn with and keeps each after its first use: paints by style
 * address and colour transform, line outlines by layer, width and scale step, and fill areas by
 * layer and style, each built by its cache's get only when missing. Bitmaps, plain or tinted, live
 * in two maps under one mutex and are handed out by value. trim and clear empty the caches between
 * frames.
 */
#include "movie/render/PaintValues.h"

#include "movie/format/BitmapProblems.h"
#include "movie/geometry/BitmapColors.h"
#include "movie/geometry/StylePaints.h"

namespace quirven::movie {

// Folds each colour-transform term into the style address's hash, multiplying by 1000003 and
// xoring, so keys equal under operator== hash alike.
size_t PaintValues::PaintKeyHash::operator()(const PaintKey& k) const
{
    size_t h = std::hash<const void*>()(k.style);
    for (int32_t v : k.colors.terms())
        h = h * 1000003u ^ std::hash<int32_t>()(v);
    return h;
}

// The same mixing over the layer address, the width and the scale step.
size_t PaintValues::OutlineKeyHash::operator()(const OutlineKey& k) const
{
    return (std::hash<const void*>()(k.lines) * 1000003u ^ std::hash<double>()(k.width)) * 1000003u
        ^ std::hash<int>()(k.scaleStep);
}

const Paint& PaintValues::paint(const FillStyle& fill, const ColorTransform& colors)
{
    return paints_.get(PaintKey{&fill, colors}, [&] {
        // Bitmap fills reach their image through bitmap(), so decoding happens under the bitmap
        // lock even when a paint is being built.
        return paintOf(fill, colors, [this](uint16_t id, const ColorTransform& t) { return bitmap(id, t); });
    });
}

const Paint& PaintValues::paint(const LineStyle& line, const ColorTransform& colors)
{
    return paints_.get(PaintKey{&line, colors}, [&] {
        return paintOf(line, colors, [this](uint16_t id, const ColorTransform& t) { return bitmap(id, t); });
    });
}

const LineOutline& PaintValues::lineOutline(const ShapeLayer& lines, double width, const QTransform& transform)
{
    // Transforms whose scale falls in the same step share one outline, and its tolerance comes
    // from the step, not the exact transform.
    const int step = outlineScaleStep(transform);
    return lineOutlines_.get(OutlineKey{&lines, width, step},
                             [&] { return outlineOf(lines.lines, lines.line, width, outlineTolerance(step)); });
}

const EdgePath& PaintValues::area(const ShapeLayer& fills, uint16_t style)
{
    return areas_.get(std::make_pair(static_cast<const void*>(&fills), style),
                      [&] { return styleArea(fills, style); });
}

QImage PaintValues::bitmap(uint16_t id, const ColorTransform& colors)
{
    // One lock serves both maps, since tinted also calls decoded.
    std::lock_guard held(bitmapLock_);
    return colors.isIdentity() ? decoded(id) : tinted(id, colors);
}

const QImage& PaintValues::decoded(uint16_t id)
{
    auto it = bitmaps_.find(id);
    // An id that names no bitmap still stores a null image, so the lookup is not repeated.
    if (it == bitmaps_.end()) {
        QImage image;
        if (const Character* c = movie_.character(id))
            if (const auto* b = std::get_if<BitmapCharacter>(c))
                image = decodeReportingProblems(movie_, id, *b);
        it = bitmaps_.emplace(id, std::move(image)).first;
    }
    return it->second;
}

const QImage& PaintValues::tinted(uint16_t id, const ColorTransform& colors)
{
    // Past 32 entries the whole map is emptied before adding, so it holds at most 33 tinted
    // images.
    if (tintedBitmaps_.size() > 32)
        tintedBitmaps_.clear();
    auto key = std::make_pair(id, colors.terms());
    auto it = tintedBitmaps_.find(key);
    if (it == tintedBitmaps_.end()) {
        const QImage& source = decoded(id);
        // A null decoded image stays null rather than being tinted.
        it = tintedBitmaps_.emplace(key, source.isNull() ? QImage() : transformColors(source, colors)).first;
    }
    return it->second;
}

void PaintValues::trim()
{
    // A movie that tints a shape anew in every frame makes a paint a frame.
    if (paints_.size() > 4096)
        paints_.clear();
    // One that zooms a shape makes an outline for each step of its scale.
    if (lineOutlines_.size() > 4096)
        lineOutlines_.clear();
}

void PaintValues::clear()
{
    // The decoded and tinted bitmaps are left as they are.
    paints_.clear();
    lineOutlines_.clear();
    areas_.clear();
}

} // namespace quirven::movie
