#pragma once

#include "movie/raster/CoverageFill.h"
#include "movie/render/DrawCommand.h"
#include "movie/render/QtPainting.h"
#include "movie/render/PaintValues.h"
#include "movie/render/ShapePixelCache.h"

#include <optional>

namespace quirven::movie {

// A shape's kept pixels and where they go on the device.
struct KeptShape {
    QImage image;
    QPoint at;
    QRectF area() const { return QRectF(at, image.size()); }
};

// What drawing a shape takes from the paint values, one entry for each
// fill style and each line, layer by layer.
struct StyleNeed {
    const Paint* paint = nullptr;
    const LineOutline* outline = nullptr; // a line the coverage path fills as its outline
};

// What the shapes of a frame painted in bands take from the paint values,
// looked up once by the painter that derives each shape and then read by
// every band the shape reaches, clear of the values' locks.
class DerivedShapes {
public:
    // Room for every command's needs; on one thread, before any is derived.
    explicit DerivedShapes(const DrawList& commands);
    StyleNeed* needsOf(size_t command) { return needs_.data() + firstNeed_[command]; }
    const StyleNeed* needsOf(size_t command) const { return needs_.data() + firstNeed_[command]; }
    // The device pixels command `i` can touch (null: anywhere).
    std::vector<QRectF> reach;
    bool cannotReach(size_t command, QRect area) const
    {
        return reach[command].isValid() && !reach[command].intersects(area);
    }

private:
    std::vector<size_t> firstNeed_;
    std::vector<StyleNeed> needs_;
};

// The choice of how a shape is drawn: copied from its kept pixels, filled
// by our coverage rasteriser, or left to Qt (bitmap fills, lines of a fixed
// width, hairlines, and everything when antialiasing is off).
class ShapeDrawing {
public:
    ShapeDrawing(PaintValues& values, CoverageRasteriser& rasteriser, bool antialias);

    // Before a frame is painted, on one thread: the pixels a Shape command
    // is copied from (kept in `kept`), made now if this is the shape's
    // second showing, or none when it is to be drawn.
    std::optional<KeptShape> keptPixels(const DrawCommand& cmd, ShapePixelCache& kept);
    // Looks up (making them if new) what drawing the command takes from the
    // values into `needs` (room as DerivedShapes gives), and gives the device
    // pixels drawing it can touch (null when not worked out: then it is
    // drawn anywhere).
    QRectF derive(const DrawCommand& cmd, StyleNeed* needs);
    // A Shape command, or a Glyphs one (its areas in the command's colour);
    // with its needs when derived, else they are looked up in the values.
    void draw(const Surface& surface, const DrawCommand& cmd, const KeptShape* kept,
              const StyleNeed* needs = nullptr);

private:
    void drawLayers(const Surface& surface, const DrawCommand& cmd, const QTransform& transform,
                    const StyleNeed* needs = nullptr);
    void fillLayer(const Surface& surface, const ShapeLayer& layer, const DrawCommand& cmd, const QTransform& transform,
                   const StyleNeed* needs);
    void strokeLayer(const Surface& surface, const ShapeLayer& layer, const DrawCommand& cmd,
                     const QTransform& transform, const StyleNeed* need);
    LineWidth widthOf(const LineStyle& line, const QTransform& transform, double stagePixelsPerTwip) const;
    // With the command's needs when derived, whose outlines it takes.
    QRectF deviceBox(const DrawCommand& cmd, const QTransform& transform, const StyleNeed* needs = nullptr);

    PaintValues& values_;
    bool antialias_;
    CoverageFill coverage_;
    std::vector<const Paint*> paints_;
    Paint glyphPaint_;
};

// Lays premultiplied `image` over the surface with its top-left at `at`
// (device pixels).
void layImage(const Surface& surface, const QImage& image, QPoint at);

} // namespace quirven::movie
