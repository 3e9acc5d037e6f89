#include "movie/render/ShapeDrawing.h"

#include "movie/geometry/StylePaints.h"
#include "movie/raster/PixelRuns.h"

#include <cmath>

namespace quirven::movie {

ShapeDrawing::ShapeDrawing(PaintValues& values, CoverageRasteriser& rasteriser, bool antialias)
    : values_(values), antialias_(antialias), coverage_(rasteriser)
{
}

namespace {

// Entries a command's needs take: one for each fill style and each line.
size_t needCount(const DrawCommand& cmd)
{
    if (cmd.kind != DrawCommand::Kind::Shape || !cmd.geometry)
        return 0;
    size_t n = 0;
    for (const ShapeLayer& layer : cmd.geometry->layers)
        n += layer.kind == ShapeLayer::Kind::Fill ? layer.fills.size() : 1;
    return n;
}

} // namespace

DerivedShapes::DerivedShapes(const DrawList& commands) : reach(commands.size()), firstNeed_(commands.size())
{
    size_t n = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        firstNeed_[i] = n;
        n += needCount(commands[i]);
    }
    needs_.resize(n);
}

void ShapeDrawing::draw(const Surface& surface, const DrawCommand& cmd, const KeptShape* kept, const StyleNeed* needs)
{
    if (!cmd.geometry)
        return;
    if (cmd.kind == DrawCommand::Kind::Glyphs) {
        glyphPaint_ = solidPaint(cmd.color);
        drawLayers(surface, cmd, cmd.transform);
        return;
    }
    if (kept)
        layImage(surface, kept->image, kept->at);
    else
        drawLayers(surface, cmd, cmd.transform, needs);
}

QRectF ShapeDrawing::derive(const DrawCommand& cmd, StyleNeed* needs)
{
    if (!cmd.geometry)
        return {};
    if (cmd.kind == DrawCommand::Kind::Glyphs)
        return antialias_ ? deviceBox(cmd, cmd.transform) : QRectF();
    if (cmd.kind != DrawCommand::Kind::Shape)
        return {};
    StyleNeed* next = needs;
    for (const ShapeLayer& layer : cmd.geometry->layers) {
        if (layer.kind == ShapeLayer::Kind::Fill) {
            for (const FillStyle& fill : layer.fills)
                (next++)->paint = &values_.paint(fill, cmd.colorTransform);
            continue;
        }
        StyleNeed& need = *next++;
        need.paint = &values_.paint(layer.line, cmd.colorTransform);
        LineWidth width = widthOf(layer.line, cmd.transform, cmd.stagePixelsPerTwip);
        if (!width.fixed && antialias_)
            need.outline = &values_.lineOutline(layer, width.width, cmd.transform);
    }
    // Without antialiasing Qt strokes scaling lines itself; their outlines
    // are not made just for a box.
    return antialias_ ? deviceBox(cmd, cmd.transform, needs) : QRectF();
}

void ShapeDrawing::drawLayers(const Surface& surface, const DrawCommand& cmd, const QTransform& transform,
                              const StyleNeed* needs)
{
    for (const ShapeLayer& layer : cmd.geometry->layers) {
        if (layer.kind == ShapeLayer::Kind::Fill) {
            fillLayer(surface, layer, cmd, transform, needs);
            if (needs)
                needs += layer.fills.size();
        } else if (cmd.kind == DrawCommand::Kind::Shape) {
            strokeLayer(surface, layer, cmd, transform, needs);
            if (needs)
                ++needs;
        }
    }
}

void ShapeDrawing::fillLayer(const Surface& surface, const ShapeLayer& layer, const DrawCommand& cmd,
                             const QTransform& transform, const StyleNeed* needs)
{
    paints_.clear();
    for (const FillStyle& fill : layer.fills)
        paints_.push_back(cmd.kind == DrawCommand::Kind::Glyphs ? &glyphPaint_
                              : needs ? (needs++)->paint
                                      : &values_.paint(fill, cmd.colorTransform));
    if (antialias_ && coverage_.fillAreas(surface, layer, transform, paints_))
        return;
    for (size_t s = 0; s < paints_.size(); ++s)
        if (!paints_[s]->paintsNothing())
            fillAreaWithQt(surface, values_.area(layer, uint16_t(s + 1)), transform, *paints_[s], antialias_);
}

void ShapeDrawing::strokeLayer(const Surface& surface, const ShapeLayer& layer, const DrawCommand& cmd,
                               const QTransform& transform, const StyleNeed* need)
{
    const Paint& paint = need ? *need->paint : values_.paint(layer.line, cmd.colorTransform);
    if (paint.paintsNothing())
        return;
    LineWidth width = widthOf(layer.line, transform, cmd.stagePixelsPerTwip);
    if (width.fixed || !antialias_) {
        strokeWithQt(surface, layer.lines, transform, paint, layer.line, width, antialias_);
        return;
    }
    const LineOutline& outline =
        need && need->outline ? *need->outline : values_.lineOutline(layer, width.width, transform);
    if (coverage_.fillOutline(surface, outline, transform, paint))
        return;
    // Surfaces not of our own pixels and paints our filler does not know
    // are rare: the outline is made a path for Qt each time.
    fillOutlineWithQt(surface, outline, transform, paint, antialias_);
}

LineWidth ShapeDrawing::widthOf(const LineStyle& line, const QTransform& transform, double stagePixelsPerTwip) const
{
    // The line keeps its width on the stage however its object is scaled.
    if (!line.scaleHorizontally && !line.scaleVertically)
        return {std::max(1.0, line.width * stagePixelsPerTwip), true};
    // However thin or shrunk, a line stays visible as a hairline.
    double scale = std::sqrt(std::abs(transform.determinant()));
    if (line.width * scale < 1.0)
        return {1.0, true};
    return {double(line.width), false};
}

// Most shapes of a frame were in the one before, as they were or moved by
// whole pixels. Such a shape is drawn once into its own image and copied
// from then on. A shape seen for the first time is drawn directly, so a
// frame of new shapes pays nothing extra.
std::optional<KeptShape> ShapeDrawing::keptPixels(const DrawCommand& cmd, ShapePixelCache& cache)
{
    const QTransform& t = cmd.transform;
    if (cmd.kind != DrawCommand::Kind::Shape || !cmd.geometry || t.type() == QTransform::TxProject)
        return {};
    constexpr double limit = double(1 << 24);
    if (!(std::abs(t.dx()) < limit && std::abs(t.dy()) < limit))
        return {};
    double wholeX = std::floor(t.dx()), wholeY = std::floor(t.dy());
    ShapePixelKey key{cmd.geometry, t.m11(), t.m12(), t.m21(), t.m22(), t.dx() - wholeX, t.dy() - wholeY,
                      cmd.colorTransform, cmd.stagePixelsPerTwip, antialias_};
    bool seenBefore = false;
    ShapePixels& entry = cache.find(key, &seenBefore);
    if (!seenBefore || entry.tooLarge)
        return {};
    const QPoint whole{int(wholeX), int(wholeY)};
    if (entry.image.isNull()) {
        QTransform local(t.m11(), t.m12(), t.m21(), t.m22(), key.withinPixelX, key.withinPixelY);
        QRectF reach = deviceBox(cmd, local);
        // Checked before rounding to whole pixels, which would overflow
        // for the huge boxes of wildly scaled shapes.
        if (!(reach.width() > 0 && reach.height() > 0) || !(reach.width() < ShapePixelCache::maxSide)
            || !(reach.height() < ShapePixelCache::maxSide) || !(std::abs(reach.x()) < limit)
            || !(std::abs(reach.y()) < limit)) {
            entry.tooLarge = true;
            return {};
        }
        QRect box = reach.toAlignedRect();
        if (qint64(box.width()) * box.height() * 4 > ShapePixelCache::maxImageBytes) {
            entry.tooLarge = true;
            return {};
        }
        QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        image.fill(Qt::transparent);
        drawLayers(Surface{&image, box.topLeft()}, cmd, local);
        entry.image = std::move(image);
        entry.offset = box.topLeft();
        KeptShape kept{entry.image, whole + box.topLeft()}; // the entry may go in the trim below
        cache.stored(key);
        return kept;
    }
    return KeptShape{entry.image, whole + entry.offset};
}

// The pixels a shape can touch under `transform`: its areas, its lines
// with their joins and caps, and a pixel of antialiasing around them.
QRectF ShapeDrawing::deviceBox(const DrawCommand& cmd, const QTransform& transform, const StyleNeed* needs)
{
    QRectF box;
    for (const ShapeLayer& layer : cmd.geometry->layers) {
        if (layer.kind == ShapeLayer::Kind::Fill) {
            for (const QRectF& styleBox : layer.styleBoxes)
                if (!styleBox.isNull())
                    box |= transform.mapRect(styleBox);
            if (needs)
                needs += layer.fills.size();
            continue;
        }
        const StyleNeed* need = needs ? needs++ : nullptr;
        if (layer.lines.isEmpty())
            continue;
        LineWidth width = widthOf(layer.line, transform, cmd.stagePixelsPerTwip);
        if (width.fixed) {
            double reach = width.width * std::max(2.0, layer.line.miterLimit) / 2 + 1;
            box |= transform.mapRect(layer.lines.controlBounds()).adjusted(-reach, -reach, reach, reach);
        } else {
            const QRectF& outline = need && need->outline ? need->outline->bounds
                                                          : values_.lineOutline(layer, width.width, transform).bounds;
            if (!outline.isNull())
                box |= transform.mapRect(outline);
        }
    }
    return box.isEmpty() ? QRectF() : box.adjusted(-2, -2, 2, 2);
}

void layImage(const Surface& surface, const QImage& image, QPoint at)
{
    if (!surface.image || surface.image->isNull() || image.isNull())
        return;
    const QPoint topLeft = at - surface.origin;
    const QRect area = surface.image->rect() & QRect(topLeft, image.size());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(surface.image->scanLine(y));
        const auto* from = reinterpret_cast<const uint32_t*>(image.constScanLine(y - topLeft.y()));
        blendOver(row + area.left(), from + (area.left() - topLeft.x()), nullptr, area.width());
    }
}

} // namespace quirven::movie
