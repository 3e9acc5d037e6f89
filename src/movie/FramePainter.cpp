/*
 * Paints a movie frame's draw list into an image. FramePainter walks the commands in order over a
 * stack of QPainters whose top is the current target: the frame image at the bottom, plus one
 * owned image per open layer, composited back when that layer is popped. A shape is tried first
 * from the shape pixel cache. Failing that, each of its fills and scaling strokes goes to the
 * coverage rasteriser and SpanFiller, and Qt draws whatever that path declines. Brushes, gradient
 * ramps and stroke outlines are cached on the shape layers themselves, and paintDrawList runs the
 * whole frame on a global thread pool thread while the caller waits.
 */
#include "movie/FramePainter.h"

#include "movie/CoverageRasteriser.h"
#include "movie/GradientRamp.h"
#include "movie/SpanFiller.h"

#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTextDocument>
#include <QWidget>

#include <cmath>
#include <memory>

namespace quirven::movie {

namespace {

// The format's gradients live in a square 32768 twips wide centred on 0.
constexpr double gradientHalfSide = 16384.0;

// Qt blends between neighbouring entries, which meets the ramp at each one.
QGradientStops gradientStops(const GradientRamp& ramp)
{
    // One stop per ramp entry, evenly spaced, so that with k running to rampSize - 1 the first
    // stop sits at 0.0 and the last at exactly 1.0; the ramp holds premultiplied colours, which
    // QColor does not take, hence the unpremultiply.
    QGradientStops stops;
    stops.reserve(rampSize);
    for (int k = 0; k < rampSize; ++k)
        stops.append({double(k) / (rampSize - 1), QColor::fromRgba(qUnpremultiply(ramp[size_t(k)]))});
    return stops;
}

// Pad, and any value the switch does not list, fall through to PadSpread.
QGradient::Spread spreadOf(SpreadMode mode)
{
    switch (mode) {
    case SpreadMode::Reflect: return QGradient::ReflectSpread;
    case SpreadMode::Repeat: return QGradient::RepeatSpread;
    case SpreadMode::Pad: break;
    }
    return QGradient::PadSpread;
}

// Keeps painters_ and ownedLayers_ in step: every painter above the first draws into the last
// owned layer image, and popLayer removes one of each together.
class FramePainter {
public:
    FramePainter(QImage& target, RenderCache& cache, bool antialias) : cache_(cache), antialias_(antialias)
    {
        push(target);
    }
    ~FramePainter()
    {
        // Painters are ended from the top of the stack down, so each layer's painter finishes
        // before the one beneath it.
        while (!painters_.empty()) {
            painters_.back()->end();
            painters_.pop_back();
        }
    }

    void run(const DrawList& commands)
    {
        for (const DrawCommand& cmd : commands) {
            switch (cmd.kind) {
            case DrawCommand::Kind::Shape: drawShape(cmd); break;
            // Glyph paths are always solid, so the coverage rasteriser gets no gradient table;
            // when it declines, Qt fills them under the command's transform.
            case DrawCommand::Kind::Glyphs: {
                QBrush brush(cmd.color.toQColor());
                if (fillWithCoverage(painter(), cmd.path, cmd.transform, brush, nullptr))
                    break;
                painter().setTransform(cmd.transform);
                painter().fillPath(cmd.path, brush);
                break;
            }
            case DrawCommand::Kind::EditText: drawEditText(cmd); break;
            case DrawCommand::Kind::PushClip:
                painter().save();
                // The identity transform makes the clip path count in device pixels; save and the
                // matching PopClip's restore bring back the clip and transform in force before it.
                painter().setTransform(QTransform());
                painter().setClipPath(cmd.path, Qt::IntersectClip);
                break;
            case DrawCommand::Kind::PopClip: painter().restore(); break;
            case DrawCommand::Kind::PushLayer: {
                // The layer matches the current device's size and starts transparent, so
                // compositing it changes only what was drawn into it; its premultiplied format
                // also lets fillWithCoverage draw into it directly.
                auto layer = std::make_unique<QImage>(painter().device()->width(), painter().device()->height(),
                                                      QImage::Format_ARGB32_Premultiplied);
                layer->fill(Qt::transparent);
                ownedLayers_.push_back(std::move(layer));
                push(*ownedLayers_.back());
                break;
            }
            case DrawCommand::Kind::PopLayer: popLayer(cmd.blend); break;
            }
        }
    }

private:
    // The constructor pushes the frame target and popLayer never pops below two painters, so the
    // stack is not empty while run is going.
    QPainter& painter() { return *painters_.back(); }

    void push(QImage& image)
    {
        auto p = std::make_unique<QPainter>(&image);
        // Every painter on the stack, layers included, takes the frame's antialias setting; smooth
        // pixmap scaling is always on.
        p->setRenderHint(QPainter::Antialiasing, antialias_);
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painters_.push_back(std::move(p));
    }

    void popLayer(BlendMode blend)
    {
        // An unmatched PopLayer, with only the frame painter left or no owned layer, is ignored.
        if (painters_.size() < 2 || ownedLayers_.empty())
            return;
        // The layer's painter must end before its image is moved out of the owning pointer and
        // drawn elsewhere.
        painters_.back()->end();
        painters_.pop_back();
        QImage layer = std::move(*ownedLayers_.back());
        ownedLayers_.pop_back();
        QPainter& p = painter();
        p.save();
        // The layer is the device's own size, so it is drawn at 0, 0 with no transform to meet the
        // page pixel for pixel.
        p.setTransform(QTransform());
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
        switch (blend) {
        case BlendMode::Multiply: mode = QPainter::CompositionMode_Multiply; break;
        case BlendMode::Screen: mode = QPainter::CompositionMode_Screen; break;
        case BlendMode::Lighten: mode = QPainter::CompositionMode_Lighten; break;
        case BlendMode::Darken: mode = QPainter::CompositionMode_Darken; break;
        case BlendMode::Difference:
        // Subtract shares Difference's composition mode.
        case BlendMode::Subtract: mode = QPainter::CompositionMode_Difference; break;
        case BlendMode::Add: mode = QPainter::CompositionMode_Plus; break;
        // Alpha keeps the page only where the layer has alpha; Erase removes the page there.
        case BlendMode::Alpha: mode = QPainter::CompositionMode_DestinationIn; break;
        case BlendMode::Erase: mode = QPainter::CompositionMode_DestinationOut; break;
        case BlendMode::Overlay: mode = QPainter::CompositionMode_Overlay; break;
        case BlendMode::HardLight: mode = QPainter::CompositionMode_HardLight; break;
        // A channel of 200 under a fully covering layer becomes 255 - 200 = 55 once the white
        // layer's difference is taken.
        case BlendMode::Invert: {
            // White where the layer covers: its difference with the page inverts it.
            QPainter white(&layer);
            white.setCompositionMode(QPainter::CompositionMode_SourceIn);
            white.fillRect(layer.rect(), Qt::white);
            white.end();
            mode = QPainter::CompositionMode_Difference;
            break;
        }
        case BlendMode::Normal:
        case BlendMode::Layer: break;
        }
        p.setCompositionMode(mode);
        p.drawImage(0, 0, layer);
        p.restore();
    }

    // A gradient's ramp goes to `ramp` as well, for the coverage rasteriser.
    QBrush brushFor(const FillStyle& fill, const ColorTransform& colors, std::shared_ptr<const GradientTable>& ramp)
    {
        // A gradient is defined on its format square and placed on the shape by the fill matrix
        // set on the brush; a radial one's focal point lies on the x axis at focalRatio times the
        // half side.
        switch (fill.kind) {
        case FillKind::Solid: return QBrush(colors.apply(fill.color).toQColor());
        case FillKind::LinearGradient:
        case FillKind::RadialGradient:
        case FillKind::FocalGradient: {
            auto table = std::make_shared<GradientTable>(GradientTable{gradientRamp(fill.gradient, colors)});
            // A ramp of one colour becomes a plain solid brush and leaves `ramp` unset, so the
            // coverage path fills it as a solid.
            if (isUniform(table->colors))
                return QBrush(QColor::fromRgba(qUnpremultiply(table->colors.front())));
            ramp = table;
            QGradient gradient = fill.kind == FillKind::LinearGradient
                ? QGradient(QLinearGradient(-gradientHalfSide, 0, gradientHalfSide, 0))
                : QGradient(QRadialGradient(QPointF(0, 0), gradientHalfSide,
                                            QPointF(focalRatio(fill.gradient.focalPoint) * gradientHalfSide, 0)));
            gradient.setSpread(spreadOf(fill.gradient.spread));
            gradient.setStops(gradientStops(table->colors));
            QBrush brush(gradient);
            brush.setTransform(fill.matrix.toQTransform());
            return brush;
        }
        case FillKind::Bitmap: {
            const QImage& image = cache_.bitmap(fill.bitmapId, colors);
            // An image that is not available gives NoBrush, which drawLayers skips.
            if (image.isNull())
                return Qt::NoBrush;
            QBrush brush(image);
            brush.setTransform(fill.matrix.toQTransform());
            return brush;
        }
        }
        return Qt::NoBrush;
    }

    const QBrush& layerBrush(const ShapeLayer& layer, const ColorTransform& colors)
    {
        // The brush and its gradient table are kept on the layer and rebuilt only for a colour
        // transform other than the one they were made with.
        if (!layer.hasBrush || !(layer.brushColors == colors)) {
            // Reset first so that a layer whose gradient becomes uniform under new colours does
            // not keep the old ramp.
            layer.gradientTable.reset();
            if (layer.kind == ShapeLayer::Kind::Fill)
                layer.brush = brushFor(layer.fill, colors, layer.gradientTable);
            else
                layer.brush = layer.line.hasFill ? brushFor(layer.line.fill, colors, layer.gradientTable)
                                                 : QBrush(colors.apply(layer.line.color).toQColor());
            layer.brushColors = colors;
            layer.hasBrush = true;
        }
        return layer.brush;
    }

    QPen penFor(const ShapeLayer& layer, const ColorTransform& colors, const QTransform& transform, double stageScale)
    {
        const LineStyle& line = layer.line;
        QPen pen(layerBrush(layer, colors), line.width);
        // The square root of the determinant's magnitude is the transform's mean scale: 2 across
        // and 0.5 down gives 1.
        double scale = std::sqrt(std::abs(transform.determinant()));
        if (!line.scaleHorizontally && !line.scaleVertically) {
            // The line keeps its width on the stage however its object is scaled.
            pen.setCosmetic(true);
            // Stage pixels per twip times the width gives the line in pixels; 20 twips at 0.05
            // gives 1 pixel, and anything thinner is held at 1.
            pen.setWidthF(std::max(1.0, line.width * stageScale));
        } else if (line.width * scale < 1.0) {
            // However thin or shrunk, a line stays visible as a hairline.
            pen.setCosmetic(true);
            pen.setWidthF(1.0);
        }
        // Only the start cap is read; Qt's pen has one cap style for both ends.
        pen.setCapStyle(line.startCap == CapStyle::None ? Qt::FlatCap
                        : line.startCap == CapStyle::Square ? Qt::SquareCap : Qt::RoundCap);
        pen.setJoinStyle(line.join == JoinStyle::Bevel ? Qt::BevelJoin
                         : line.join == JoinStyle::Miter ? Qt::MiterJoin : Qt::RoundJoin);
        pen.setMiterLimit(line.miterLimit);
        return pen;
    }

    void drawShape(const DrawCommand& cmd)
    {
        if (drawShapeFromCache(cmd))
            return;
        QPainter& p = painter();
        p.setTransform(cmd.transform);
        drawLayers(p, cmd, cmd.transform);
    }

    // `transform` is passed apart from the painter's because fillWithCoverage ignores the
    // painter's transform; for a cached shape it maps into the shape's own image.
    void drawLayers(QPainter& p, const DrawCommand& cmd, const QTransform& transform)
    {
        for (const ShapeLayer& layer : cmd.geometry->layers) {
            if (layer.kind == ShapeLayer::Kind::Fill) {
                const QBrush& brush = layerBrush(layer, cmd.colorTransform);
                if (brush.style() == Qt::NoBrush)
                    continue;
                if (fillWithCoverage(p, layer.path, transform, brush, layer.gradientTable.get()))
                    continue;
                // Only the Qt path draws bitmap fills, so only there does each layer's smoothing
                // choice matter.
                if (layer.fill.kind == FillKind::Bitmap)
                    p.setRenderHint(QPainter::SmoothPixmapTransform, layer.fill.bitmapSmoothed);
                p.fillPath(layer.path, brush);
            } else {
                strokeLayer(p, layer, penFor(layer, cmd.colorTransform, transform, cmd.stagePixelsPerTwip), transform);
            }
        }
    }

    // Most shapes of a frame were in the one before, as they were or moved
    // by whole pixels, and Qt's antialiased filling and stroking is what a
    // frame's time goes to. Such a shape is drawn once into its own image
    // and copied from then on. A shape seen for the first time is drawn
    // directly, so a frame of new shapes pays nothing extra.
    bool drawShapeFromCache(const DrawCommand& cmd)
    {
        const QTransform& t = cmd.transform;
        if (t.type() == QTransform::TxProject)
            return false;
        // Translations beyond 2^24 pixels skip the cache, so the whole-pixel parts later converted
        // with int() stay in range.
        constexpr double limit = double(1 << 24);
        if (!(std::abs(t.dx()) < limit && std::abs(t.dy()) < limit))
            return false;
        // dx of 103.25 splits into 103 whole pixels and 0.25 within a pixel; only the fraction is
        // in the key, so the same shape moved by whole pixels finds the same image.
        double wholeX = std::floor(t.dx()), wholeY = std::floor(t.dy());
        ShapePixelKey key{cmd.geometry, t.m11(), t.m12(), t.m21(), t.m22(), t.dx() - wholeX, t.dy() - wholeY,
                          cmd.colorTransform, cmd.stagePixelsPerTwip, antialias_};
        ShapePixelCache& cache = cache_.shapePixels();
        bool seenBefore = false;
        ShapePixels& entry = cache.find(key, &seenBefore);
        // The first sighting only records the key; the second renders the image. tooLarge is
        // remembered so the size checks are not repeated for that key.
        if (!seenBefore || entry.tooLarge)
            return false;
        if (entry.image.isNull()) {
            // The image is drawn with only the within-pixel offset, so its antialiasing matches a
            // direct draw and it can then be placed by whole pixels.
            QTransform local(t.m11(), t.m12(), t.m21(), t.m22(), key.withinPixelX, key.withinPixelY);
            QRectF reach = deviceBox(cmd, local);
            // Checked before rounding to whole pixels, which would overflow
            // for the huge boxes of wildly scaled shapes.
            if (!(reach.width() > 0 && reach.height() > 0) || !(reach.width() < ShapePixelCache::maxSide)
                || !(reach.height() < ShapePixelCache::maxSide) || !(std::abs(reach.x()) < limit)
                || !(std::abs(reach.y()) < limit)) {
                entry.tooLarge = true;
                return false;
            }
            QRect box = reach.toAlignedRect();
            // A 1000 x 1000 box needs 4,000,000 bytes, measured against maxImageBytes.
            if (qint64(box.width()) * box.height() * 4 > ShapePixelCache::maxImageBytes) {
                entry.tooLarge = true;
                return false;
            }
            QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
            // A failed allocation is not marked tooLarge, so a later frame may try again.
            if (image.isNull())
                return false;
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, antialias_);
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            // Moves the box's top-left pixel to the image's origin.
            QTransform toImage = local * QTransform::fromTranslate(-box.x(), -box.y());
            p.setTransform(toImage);
            drawLayers(p, cmd, toImage);
            p.end();
            entry.image = std::move(image);
            entry.offset = box.topLeft();
            QImage kept = entry.image; // the entry may go in the trim below
            cache.stored(key);
            // The image lands at the whole-pixel translation plus the box's offset, where a direct
            // draw would have put those pixels.
            blit(kept, QPoint(int(wholeX), int(wholeY)) + box.topLeft());
            return true;
        }
        blit(entry.image, QPoint(int(wholeX), int(wholeY)) + entry.offset);
        return true;
    }

    void blit(const QImage& image, QPoint at)
    {
        QPainter& p = painter();
        // Identity transform, so cached pixels are copied unscaled at device positions.
        p.setTransform(QTransform());
        p.drawImage(at, image);
    }

    // The pixels a shape can touch under `transform`: its areas, its lines
    // with their joins and caps, and a pixel of antialiasing around them.
    QRectF deviceBox(const DrawCommand& cmd, const QTransform& transform)
    {
        QRectF box;
        for (const ShapeLayer& layer : cmd.geometry->layers) {
            if (layer.path.isEmpty())
                continue;
            if (layer.kind == ShapeLayer::Kind::Fill) {
                // A path lies within the rectangle of its control points, so fills need no
                // stroking to be bounded.
                box |= transform.mapRect(layer.path.controlPointRect());
                continue;
            }
            QPen pen = penFor(layer, cmd.colorTransform, transform, cmd.stagePixelsPerTwip);
            if (pen.isCosmetic()) {
                // A cosmetic line of width 1 with miter limit 3 reaches 1 * 3 / 2 + 1 = 2.5 pixels
                // beyond its path; the limit is held at 2 or more.
                double reach = pen.widthF() * std::max(2.0, pen.miterLimit()) / 2 + 1;
                box |= transform.mapRect(layer.path.controlPointRect()).adjusted(-reach, -reach, reach, reach);
            } else {
                box |= transform.mapRect(strokeOutline(layer, pen).controlPointRect());
            }
        }
        // An empty box stays null, which drawShapeFromCache then counts as too large.
        return box.isEmpty() ? QRectF() : box.adjusted(-2, -2, 2, 2);
    }

    // A line that scales with its shape has the same outline in every frame,
    // so it is stroked once in the shape's own space and then only filled.
    const QPainterPath& strokeOutline(const ShapeLayer& layer, const QPen& pen)
    {
        // Only non-cosmetic pens get here, whose width is the line's own, so the outline is remade
        // only when that width changes.
        if (layer.strokeOutline.isEmpty() || layer.strokeWidth != pen.widthF()) {
            QPainterPathStroker stroker(pen);
            stroker.setCurveThreshold(2.0); // twips: a tenth of a pixel at the stage's own size
            layer.strokeOutline = stroker.createStroke(layer.path);
            // Winding fill keeps overlapping parts of the outline, such as joins and
            // self-crossings, filled once instead of cancelling under even-odd.
            layer.strokeOutline.setFillRule(Qt::WindingFill);
            layer.strokeWidth = pen.widthF();
        }
        return layer.strokeOutline;
    }

    void strokeLayer(QPainter& p, const ShapeLayer& layer, const QPen& pen, const QTransform& transform)
    {
        // Cosmetic lines depend on device pixels, so Qt strokes them afresh each time.
        if (pen.isCosmetic()) {
            p.strokePath(layer.path, pen);
            return;
        }
        const QPainterPath& outline = strokeOutline(layer, pen);
        if (fillWithCoverage(p, outline, transform, pen.brush(), layer.gradientTable.get()))
            return;
        p.fillPath(outline, pen.brush());
    }

    // Antialiased fills with solid colours and gradients, drawn straight
    // into the painter's image by the coverage rasteriser; false leaves the
    // path to Qt (bitmaps, clipping, other blend modes, no antialiasing).
    bool fillWithCoverage(QPainter& p, const QPainterPath& path, const QTransform& transform, const QBrush& brush,
                          const GradientTable* table)
    {
        // The rasteriser writes pixels straight into the image, so any painter state it cannot
        // honour (clipping, another composition mode, partial opacity) hands the path back to Qt.
        if (!antialias_ || !SpanFiller::canFill(brush) || p.hasClipping()
            || p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0)
            return false;
        QPaintDevice* device = p.device();
        if (!device || device->devType() != QInternal::Image)
            return false;
        auto* image = static_cast<QImage*>(device);
        // Written behind the painter's back: only its own, unshared pixels.
        if (image->format() != QImage::Format_ARGB32_Premultiplied || !image->isDetached())
            return false;
        SpanFiller filler(brush, transform, table);
        // Solid colours are always fillable; gradients and other brushes only when SpanFiller
        // could set them up.
        if (brush.style() != Qt::SolidPattern && !filler.valid())
            return false;
        if (!rasteriser_.start(path, transform, image->rect()))
            return false;
        uchar* bits = image->bits();
        const qsizetype stride = image->bytesPerLine();
        // Qt's winding fill is the non-zero rule; its odd-even fill is even-odd.
        FillRule rule = path.fillRule() == Qt::WindingFill ? FillRule::NonZero : FillRule::EvenOdd;
        rasteriser_.finish(rule, [&](int y, int x0, int x1, const uint8_t* coverage) {
            // Each row's pixels start at y times bytesPerLine; coverage covers pixels x0 up to but
            // not including x1.
            filler.fill(reinterpret_cast<uint32_t*>(bits + y * stride), y, x0, x1, coverage);
        });
        return true;
    }

    void drawEditText(const DrawCommand& cmd)
    {
        const EditTextCharacter& field = *cmd.editText;
        QString text = QString::fromUtf8(field.initialText.c_str());
        // HTML fields are shown as their plain text; formatting in the markup is dropped.
        if (field.html) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        if (text.isEmpty())
            return;
        QString family = QString::fromUtf8(field.fontClass.c_str());
        // A font character found by id names the family; otherwise the field's font class does.
        if (field.hasFont)
            if (const Character* c = cache_.movie().character(field.fontId))
                if (const auto* font = std::get_if<FontCharacter>(c))
                    family = QString::fromUtf8(font->name.c_str());
        QFont font;
        // The underscore names map to generic style hints rather than installed families.
        if (family == QLatin1String("_sans"))
            font.setStyleHint(QFont::SansSerif);
        else if (family == QLatin1String("_serif"))
            font.setStyleHint(QFont::Serif);
        else if (family == QLatin1String("_typewriter"))
            font.setStyleHint(QFont::TypeWriter);
        else if (!family.isEmpty())
            font.setFamily(family);
        // Size and box are in the field's own units under the command transform; a height under 1
        // still gives a 1-unit font.
        font.setPixelSize(std::max(1, int(field.height)));
        QPainter& p = painter();
        p.setTransform(cmd.transform);
        p.setFont(font);
        p.setPen(cmd.color.toQColor());
        // Text fields keep a two-pixel gutter inside their bounds.
        constexpr int gutter = 40;
        // The margins narrow the box horizontally on top of the gutter on every side.
        QRectF box = field.bounds.toQRectF().adjusted(gutter + field.leftMargin, gutter, -gutter - field.rightMargin, -gutter);
        int flags = Qt::AlignTop;
        switch (field.align) {
        case EditTextCharacter::Align::Left: flags |= Qt::AlignLeft; break;
        case EditTextCharacter::Align::Right: flags |= Qt::AlignRight; break;
        case EditTextCharacter::Align::Center: flags |= Qt::AlignHCenter; break;
        case EditTextCharacter::Align::Justify: flags |= Qt::AlignJustify; break;
        }
        if (field.wordWrap)
            flags |= Qt::TextWordWrap;
        p.drawText(box, flags, text);
    }

    RenderCache& cache_;
    bool antialias_;
    // Initialised from cache_, which is declared before it and so is already bound.
    CoverageRasteriser& rasteriser_ = cache_.rasteriser();
    std::vector<std::unique_ptr<QPainter>> painters_;
    std::vector<std::unique_ptr<QImage>> ownedLayers_;
};

} // namespace

void paintDrawList(QImage& target, const DrawList& commands, RenderCache& cache, bool antialias)
{
    auto paint = [&] {
        FramePainter painter(target, cache, antialias);
        painter.run(commands);
    };
    // Qt's raster engine hands large span fills to its thread pool unless it
    // already runs on one of the pool's threads. For a frame of many small
    // fills that hand-off costs far more than the fills themselves, so the
    // frame is painted on a pool thread while the caller waits.
    QThreadPool* pool = QThreadPool::globalInstance();
    // Already on a pool thread, the frame is painted here; queuing it and waiting could wait on
    // this very thread.
    if (pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    QSemaphore done;
    // When no pool thread can take the task at once, the caller paints the frame itself.
    if (!pool->tryStart([&] {
            paint();
            done.release();
        })) {
        paint();
        return;
    }
    // The task captures the caller's locals by reference, so the caller must block until it
    // releases the semaphore.
    done.acquire();
}

void paintFrameOnWidget(QWidget& widget, const QImage& frame, QPoint at, const QColor& background)
{
    QPainter p(&widget);
    // An invalid background colour leaves the widget's existing pixels under the frame.
    if (background.isValid())
        p.fillRect(widget.rect(), background);
    if (!frame.isNull())
        p.drawImage(at, frame);
}

} // namespace quirven::movie
