/*
 * Turns the renderer's paints, edge paths, outlines and layers into QPainter calls. brushOf builds
 * a Qt brush from a Paint, and SurfacePainter opens a painter on a surface's image with the given
 * transform shifted by the surface's origin, so callers pass device transforms and a band image at
 * any offset is drawn in place. Fills, strokes and text each open their own painter for one call;
 * compositeWithQt lays a finished layer with a composition mode, and paintFrameOnWidget puts a
 * frame on a widget.
 */
#include "movie/render/QtPainting.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace quirven::movie {

namespace {

QGradient::Spread spreadOf(SpreadMode mode)
{
    switch (mode) {
    case SpreadMode::Reflect: return QGradient::ReflectSpread;
    case SpreadMode::Repeat: return QGradient::RepeatSpread;
    case SpreadMode::Pad: break;
    }
    // Pad, and any value not listed, spreads by padding.
    return QGradient::PadSpread;
}

QBrush brushOf(const Paint& paint)
{
    switch (paint.kind) {
    case Paint::Kind::None: break;
    // Paint colours are premultiplied while QColor takes straight alpha, so they are
    // unpremultiplied first.
    case Paint::Kind::Solid: return QBrush(QColor::fromRgba(qUnpremultiply(paint.color)));
    case Paint::Kind::LinearGradient:
    case Paint::Kind::RadialGradient: {
        // Gradients run from -gradientHalfSide to gradientHalfSide along x in their own space and
        // paint.matrix places that on the shape; the radial focal point is a fraction of the
        // radius, so focal 0.5 sits halfway to the edge.
        QGradient gradient = paint.kind == Paint::Kind::LinearGradient
            ? QGradient(QLinearGradient(-gradientHalfSide, 0, gradientHalfSide, 0))
            : QGradient(QRadialGradient(QPointF(0, 0), gradientHalfSide, QPointF(paint.focal * gradientHalfSide, 0)));
        gradient.setSpread(spreadOf(paint.spread));
        // Qt blends between neighbouring entries, which meets the ramp at each one.
        QGradientStops stops;
        stops.reserve(rampSize);
        for (int k = 0; k < rampSize; ++k)
            stops.append({double(k) / (rampSize - 1), QColor::fromRgba(qUnpremultiply((*paint.ramp)[size_t(k)]))});
        gradient.setStops(stops);
        QBrush brush(gradient);
        brush.setTransform(paint.matrix);
        return brush;
    }
    case Paint::Kind::Bitmap: {
        QBrush brush(paint.bitmap);
        brush.setTransform(paint.matrix);
        return brush;
    }
    }
    // None, and any kind not listed, paints with no brush.
    return Qt::NoBrush;
}

Qt::PenCapStyle capOf(CapStyle cap)
{
    // Anything other than None or Square gives a round cap.
    return cap == CapStyle::None ? Qt::FlatCap : cap == CapStyle::Square ? Qt::SquareCap : Qt::RoundCap;
}

Qt::PenJoinStyle joinOf(JoinStyle join)
{
    return join == JoinStyle::Bevel ? Qt::BevelJoin : join == JoinStyle::Miter ? Qt::MiterJoin : Qt::RoundJoin;
}

class SurfacePainter : public QPainter {
public:
    SurfacePainter(const Surface& surface, const QTransform& transform, bool antialias) : QPainter(surface.image)
    {
        setRenderHint(QPainter::Antialiasing, antialias);
        setRenderHint(QPainter::SmoothPixmapTransform, true);
        // A device point lands at its position minus the origin: for a band at (0, 300), device
        // row 310 is the image's row 10.
        setTransform(transform * QTransform::fromTranslate(-surface.origin.x(), -surface.origin.y()));
    }
};

void fillPathWithQt(const Surface& surface, const QPainterPath& area, const QTransform& transform, const Paint& paint,
                    bool antialias)
{
    if (paint.paintsNothing())
        return;
    SurfacePainter p(surface, transform, antialias);
    if (paint.kind == Paint::Kind::Bitmap)
        p.setRenderHint(QPainter::SmoothPixmapTransform, paint.smoothed);
    p.fillPath(area, brushOf(paint));
}

} // namespace

QPainterPath qtPath(const EdgePath& edges, Qt::FillRule rule)
{
    QPainterPath path;
    path.setFillRule(rule);
    path.reserve(int(edges.steps().size()));
    for (const EdgePath::Step& step : edges.steps()) {
        switch (step.kind) {
        case EdgePath::Step::Kind::Move: path.moveTo(step.x, step.y); break;
        case EdgePath::Step::Kind::Line: path.lineTo(step.x, step.y); break;
        // Curves are quadratic, with one control point.
        case EdgePath::Step::Kind::Curve: path.quadTo(step.cx, step.cy, step.x, step.y); break;
        }
    }
    return path;
}

void fillAreaWithQt(const Surface& surface, const EdgePath& area, const QTransform& transform, const Paint& paint,
                    bool antialias)
{
    fillPathWithQt(surface, qtPath(area, Qt::OddEvenFill), transform, paint, antialias);
}

void fillOutlineWithQt(const Surface& surface, const LineOutline& outline, const QTransform& transform,
                       const Paint& paint, bool antialias)
{
    if (paint.paintsNothing())
        return;
    QPainterPath path;
    // Non-zero winding, so the overlapping pieces of a stroke's outline fill once instead of
    // cancelling.
    path.setFillRule(Qt::WindingFill);
    uint32_t begin = 0;
    // Each end is one past a contour's last point and the next contour starts there: ends {4, 9}
    // give points 0 to 3 and 4 to 8.
    for (uint32_t end : outline.contourEnds) {
        path.moveTo(outline.points[begin].x, outline.points[begin].y);
        for (uint32_t k = begin + 1; k < end; ++k)
            path.lineTo(outline.points[k].x, outline.points[k].y);
        path.closeSubpath();
        begin = end;
    }
    fillPathWithQt(surface, path, transform, paint, antialias);
}

void addAreaToClip(ClipArea& clip, const EdgePath& area, const QTransform& toDevice)
{
    // simplified() remakes the even-odd area as non-overlapping contours, which are mapped to the
    // device before their points are taken.
    const QPainterPath parts = toDevice.map(qtPath(area, Qt::OddEvenFill).simplified());
    for (const QPolygonF& contour : parts.toSubpathPolygons()) {
        for (const QPointF& p : contour)
            clip.addPoint(p.x(), p.y());
        clip.endContour();
    }
}

void strokeWithQt(const Surface& surface, const EdgePath& lines, const QTransform& transform, const Paint& paint,
                  const LineStyle& style, LineWidth width, bool antialias)
{
    if (paint.paintsNothing())
        return;
    SurfacePainter p(surface, transform, antialias);
    QPen pen(brushOf(paint), width.width);
    // A cosmetic pen keeps its width in device pixels whatever the transform.
    pen.setCosmetic(width.fixed);
    pen.setCapStyle(capOf(style.startCap));
    pen.setJoinStyle(joinOf(style.join));
    pen.setMiterLimit(style.miterLimit);
    p.strokePath(qtPath(lines, Qt::OddEvenFill), pen);
}

void drawTextWithQt(const Surface& surface, const QString& text, const TextFieldLook& look,
                    const QTransform& transform, Rgba color)
{
    QFont font;
    font.setStyleHint(QFont::StyleHint(look.styleHint));
    if (!look.family.isEmpty())
        font.setFamily(look.family);
    font.setPixelSize(look.pixelSize);
    // Text is always antialiased.
    SurfacePainter p(surface, transform, true);
    p.setFont(font);
    p.setPen(color.toQColor());
    p.drawText(look.box, look.flags, text);
}

void compositeWithQt(const Surface& surface, QImage layer, BlendMode blend)
{
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (blend) {
    case BlendMode::Multiply: mode = QPainter::CompositionMode_Multiply; break;
    case BlendMode::Screen: mode = QPainter::CompositionMode_Screen; break;
    case BlendMode::Lighten: mode = QPainter::CompositionMode_Lighten; break;
    case BlendMode::Darken: mode = QPainter::CompositionMode_Darken; break;
    case BlendMode::Difference:
    // Subtract shares Difference's mode.
    case BlendMode::Subtract: mode = QPainter::CompositionMode_Difference; break;
    case BlendMode::Add: mode = QPainter::CompositionMode_Plus; break;
    // Alpha keeps the surface only where the layer covers it; Erase removes it there.
    case BlendMode::Alpha: mode = QPainter::CompositionMode_DestinationIn; break;
    case BlendMode::Erase: mode = QPainter::CompositionMode_DestinationOut; break;
    case BlendMode::Overlay: mode = QPainter::CompositionMode_Overlay; break;
    case BlendMode::HardLight: mode = QPainter::CompositionMode_HardLight; break;
    // The layer is a copy of the argument, so whitening it leaves the caller's image alone.
    case BlendMode::Invert: {
        // White where the layer covers: its difference with the page inverts it.
        QPainter white(&layer);
        // SourceIn keeps the layer's coverage but makes it white, so under full cover a page
        // channel of 0.2 becomes 0.8.
        white.setCompositionMode(QPainter::CompositionMode_SourceIn);
        white.fillRect(layer.rect(), Qt::white);
        white.end();
        mode = QPainter::CompositionMode_Difference;
        break;
    }
    case BlendMode::Normal:
    // Normal and Layer draw over the surface.
    case BlendMode::Layer: break;
    }
    QPainter p(surface.image);
    p.setCompositionMode(mode);
    // Drawn at (0, 0) of the surface image, so the layer must line up with that image's pixels.
    p.drawImage(0, 0, layer);
}

void paintFrameOnWidget(QWidget& widget, const QRegion& region, const QImage& frame, QPoint at,
                        const QColor& background)
{
    // Controls laid over the movie cut holes in the region to paint. Under
    // such a clip Qt's raster engine blends span by span and hands the spans
    // to its thread pool, which costs a page move more than the whole blit;
    // one rectangle at a time it copies rows on this thread.
    QPainter p(&widget);
    for (const QRect& rect : region) {
        p.setClipRect(rect);
        // An invalid background leaves what is already there.
        if (background.isValid())
            p.fillRect(rect, background);
        if (!frame.isNull())
            p.drawImage(at, frame);
    }
}

} // namespace quirven::movie
