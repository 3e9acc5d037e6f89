#pragma once

#include "movie/CoverageFill.h"
#include "movie/DrawCommand.h"
#include "movie/RenderCache.h"

#include <optional>

namespace quirven::movie {

// A shape's kept pixels and where they go on the device.
struct KeptShape {
    QImage image;
    QPoint at;
};

// The choice of how a shape is drawn: copied from its kept pixels, filled
// by our coverage rasteriser, or left to Qt (bitmap fills, lines of a fixed
// width, hairlines, and everything when antialiasing is off).
class ShapeDrawing {
public:
    ShapeDrawing(RenderCache& cache, CoverageRasteriser& rasteriser, bool antialias);

    // Before a frame is painted, on one thread: the pixels a Shape command
    // is copied from, made now if this is the shape's second showing, or
    // none when it is to be drawn.
    std::optional<KeptShape> keptPixels(const DrawCommand& cmd);
    // Makes what drawing the command will ask the cache for, so that it is
    // there when the command is drawn, and gives the device pixels drawing
    // it can touch (null when not worked out: then it is drawn anywhere).
    QRectF derive(const DrawCommand& cmd);
    // A Shape command, or a Glyphs one (its areas in the command's colour).
    void draw(const Surface& surface, const DrawCommand& cmd, const KeptShape* kept);

private:
    void drawLayers(const Surface& surface, const DrawCommand& cmd, const QTransform& transform);
    void fillLayer(const Surface& surface, const ShapeLayer& layer, const DrawCommand& cmd, const QTransform& transform);
    void strokeLayer(const Surface& surface, const ShapeLayer& layer, const DrawCommand& cmd,
                     const QTransform& transform);
    LineWidth widthOf(const LineStyle& line, const QTransform& transform, double stagePixelsPerTwip) const;
    QRectF deviceBox(const DrawCommand& cmd, const QTransform& transform);

    RenderCache& cache_;
    bool antialias_;
    CoverageFill coverage_;
    std::vector<const Paint*> paints_;
    Paint glyphPaint_;
};

// Lays premultiplied `image` over the surface with its top-left at `at`
// (device pixels).
void layImage(const Surface& surface, const QImage& image, QPoint at);

} // namespace quirven::movie
