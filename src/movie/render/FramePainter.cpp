#include "movie/render/FramePainter.h"

#include "movie/raster/CoverageFill.h"
#include "movie/render/ShapeDrawing.h"
#include "movie/render/TextFields.h"

#include <QThread>

#include <algorithm>
#include <memory>

namespace quirven::movie {

namespace {

class FramePainter {
public:
    FramePainter(const Surface& target, RenderCache& cache, CoverageRasteriser& rasteriser, bool antialias)
        : cache_(cache), shapes_(cache, rasteriser, antialias), masks_(rasteriser)
    {
        levels_.push_back({Level::Kind::Frame, nullptr, target, {}});
    }

    // `derived`, when given, holds the device pixels each command can
    // touch (null: anywhere), so that a shape out of the surface's reach is
    // passed by, and what drawing each one takes from the cache.
    void run(const DrawList& commands, const std::vector<std::optional<KeptShape>>& kept,
             const DerivedShapes* derived = nullptr)
    {
        for (size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& cmd = commands[i];
            switch (cmd.kind) {
            case DrawCommand::Kind::Shape:
            case DrawCommand::Kind::Glyphs:
                if (drawable() && !(derived && derived->cannotReach(i, deviceRect())))
                    shapes_.draw(surface(), cmd, kept[i] ? &*kept[i] : nullptr,
                                 derived ? derived->needsOf(i) : nullptr);
                break;
            case DrawCommand::Kind::EditText:
                if (drawable())
                    drawTextField(surface(), cmd, cache_.movie());
                break;
            case DrawCommand::Kind::PushClip: pushClip(cmd.path); break;
            case DrawCommand::Kind::PushLayer: pushLayer(); break;
            case DrawCommand::Kind::PopClip: pop(BlendMode::Normal); break;
            case DrawCommand::Kind::PopLayer: pop(cmd.blend); break;
            }
        }
        while (levels_.size() > 1)
            pop(BlendMode::Normal);
    }

private:
    // What is drawn into: the frame, or an image of its own that is laid on
    // the one beneath once finished, through a mask or with a blend mode.
    struct Level {
        enum class Kind : uint8_t { Frame, Clip, Layer };
        Kind kind;
        std::unique_ptr<QImage> image;
        Surface surface;
        QPainterPath clip; // Clip: device space
    };

    const Surface& surface() const { return levels_.back().surface; }
    bool drawable() const { return surface().image && !surface().image->isNull(); }

    QRect deviceRect() const
    {
        const Surface& s = surface();
        return s.image && !s.image->isNull() ? QRect(s.origin, s.image->size()) : QRect();
    }

    void push(Level::Kind kind, QRect area, QPainterPath clip)
    {
        auto image = std::make_unique<QImage>();
        if (!area.isEmpty()) {
            *image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
            image->fill(Qt::transparent);
        }
        Surface s{image.get(), area.topLeft()};
        levels_.push_back({kind, std::move(image), s, std::move(clip)});
    }

    // What a mask lets through lies within its box, so its content is
    // drawn into an image no larger.
    void pushClip(const QPainterPath& clip)
    {
        push(Level::Kind::Clip, clip.controlPointRect().toAlignedRect().adjusted(-1, -1, 1, 1) & deviceRect(), clip);
    }

    void pushLayer() { push(Level::Kind::Layer, deviceRect(), {}); }

    // Lays the finished level on the one beneath: through its mask, or
    // with `blend`.
    void pop(BlendMode blend)
    {
        if (levels_.size() < 2)
            return;
        Level level = std::move(levels_.back());
        levels_.pop_back();
        if (!drawable() || level.image->isNull())
            return;
        if (level.kind == Level::Kind::Clip)
            masks_.maskOnto(surface(), level.surface, level.clip);
        else
            compositeWithQt(surface(), std::move(*level.image), blend);
    }

    RenderCache& cache_;
    ShapeDrawing shapes_;
    CoverageFill masks_;
    std::vector<Level> levels_;
};


// Where a frame is painted, measured on the busy-frame and page-move
// benchmarks: small frames on the calling thread (waking other threads
// cost more than their share of the work); frames with many pixels to
// cover in horizontal bands by several painters. There are twice as many
// bands as painters, so that a painter that starts late or shares its
// processor does fewer.
constexpr double pixelsPerPainter = 150000;
constexpr int bandsPerPainter = 2;

int paintersFor(double pixels, int rows)
{
    int painters = int(pixels / pixelsPerPainter);
    painters = std::min({painters, BandPainters::most, QThread::idealThreadCount(), rows / (32 * bandsPerPainter)});
    return std::max(painters, 1);
}

} // namespace

void paintDrawList(QImage& target, const DrawList& commands, RenderCache& cache, BandPainters& painters,
                   bool antialias)
{
    if (target.format() != QImage::Format_ARGB32_Premultiplied) {
        QImage premultiplied = target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        paintDrawList(premultiplied, commands, cache, painters, antialias);
        target = premultiplied.convertToFormat(target.format());
        return;
    }
    // Kept shape pixels are chosen (and made) first, on this thread; then
    // the bands only read what the cache holds.
    std::vector<std::optional<KeptShape>> kept(commands.size());
    double pixels = 0;
    {
        ShapeDrawing planner(cache, painters.rasteriser(0), antialias);
        const QRectF frame(target.rect());
        for (size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& cmd = commands[i];
            if (!cmd.geometry)
                continue;
            kept[i] = planner.keptPixels(cmd);
            QRectF reach = kept[i] ? kept[i]->area() : cmd.transform.mapRect(cmd.geometry->bounds);
            reach &= frame;
            pixels += reach.width() * reach.height();
        }
    }
    const int painterCount = paintersFor(pixels, target.height());
    if (painterCount == 1) {
        FramePainter(Surface{&target, QPoint()}, cache, painters.rasteriser(0), antialias).run(commands, kept);
        return;
    }
    // What shapes derive for drawing (paints, line outlines, decoded
    // bitmaps) is made first, shape by shape among the painters: made by
    // the bands themselves, a shape across two bands was made twice and a
    // bitmap held up every band that met it.
    // A band passes by the shapes that cannot touch it (most of them), and
    // takes the paints and outlines of those it draws from what their
    // painter looked up, without asking the cache again.
    DerivedShapes derived(commands);
    const int bands = painterCount * bandsPerPainter;
    uchar* bits = target.bits();
    const BandPainters::Step steps[] = {
        {commands.size(),
         [&](size_t i, int painter) {
             ShapeDrawing shapes(cache, painters.rasteriser(painter), antialias);
             derived.reach[i] = kept[i] ? kept[i]->area() : shapes.derive(commands[i], derived.needsOf(i));
         }},
        {size_t(bands),
         [&](size_t b, int painter) {
             const int top = int(target.height() * qsizetype(b) / bands);
             const int bottom = int(target.height() * qsizetype(b + 1) / bands);
             QImage band(bits + qsizetype(top) * target.bytesPerLine(), target.width(), bottom - top,
                         target.bytesPerLine(), target.format());
             FramePainter(Surface{&band, QPoint(0, top)}, cache, painters.rasteriser(painter), antialias)
                 .run(commands, kept, &derived);
         }},
    };
    painters.paint(painterCount, steps);
}

} // namespace quirven::movie
