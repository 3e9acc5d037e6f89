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
    FramePainter(const Surface& target, const Movie& movie, PaintValues& values, CoverageRasteriser& rasteriser,
                 bool antialias)
        : movie_(movie), shapes_(values, rasteriser, antialias), masks_(rasteriser)
    {
        levels_.push_back({Level::Kind::Frame, nullptr, target, {}});
    }

    // `derived`, when given, holds the device pixels each command can
    // touch (null: anywhere), so that a shape out of the surface's reach is
    // passed by, and what drawing each one takes from the paint values.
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
                    drawTextField(surface(), cmd, movie_);
                break;
            case DrawCommand::Kind::PushClip: pushClip(cmd.clip); break;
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
        const ClipArea* clip = nullptr; // Clip: its command's
    };

    const Surface& surface() const { return levels_.back().surface; }
    bool drawable() const { return surface().image && !surface().image->isNull(); }

    QRect deviceRect() const
    {
        const Surface& s = surface();
        return s.image && !s.image->isNull() ? QRect(s.origin, s.image->size()) : QRect();
    }

    void push(Level::Kind kind, QRect area, const ClipArea* clip)
    {
        auto image = std::make_unique<QImage>();
        if (!area.isEmpty()) {
            *image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
            image->fill(Qt::transparent);
        }
        Surface s{image.get(), area.topLeft()};
        levels_.push_back({kind, std::move(image), s, clip});
    }

    // What a mask lets through lies within its box, so its content is
    // drawn into an image no larger.
    void pushClip(const ClipArea& clip)
    {
        push(Level::Kind::Clip, clip.bounds.toAlignedRect().adjusted(-1, -1, 1, 1) & deviceRect(), &clip);
    }

    void pushLayer() { push(Level::Kind::Layer, deviceRect(), nullptr); }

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
            masks_.maskOnto(surface(), level.surface, *level.clip);
        else
            compositeWithQt(surface(), std::move(*level.image), blend);
    }

    const Movie& movie_;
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

// What a frame's painters are given: what they may share, not the
// render cache.
struct FrameToPaint {
    QImage& target;
    const DrawList& commands;
    const std::vector<std::optional<KeptShape>>& kept;
    const Movie& movie;
    PaintValues& values;
    bool antialias;
};

void paintInBands(const FrameToPaint& frame, BandPainters& painters, int painterCount)
{
    // What shapes derive for drawing (paints, line outlines, decoded
    // bitmaps) is made first, shape by shape among the painters: made by
    // the bands themselves, a shape across two bands was made twice and a
    // bitmap held up every band that met it.
    // A band passes by the shapes that cannot touch it (most of them), and
    // takes the paints and outlines of those it draws from what their
    // painter looked up, without asking the paint values again.
    QImage& target = frame.target;
    const DrawList& commands = frame.commands;
    const auto& kept = frame.kept;
    const Movie& movie = frame.movie;
    PaintValues& values = frame.values;
    const bool antialias = frame.antialias;
    DerivedShapes derived(commands);
    const int bands = painterCount * bandsPerPainter;
    uchar* bits = target.bits();
    const BandPainters::Step steps[] = {
        {commands.size(),
         [&](size_t i, int painter) {
             ShapeDrawing shapes(values, painters.rasteriser(painter), antialias);
             derived.reach[i] = kept[i] ? kept[i]->area() : shapes.derive(commands[i], derived.needsOf(i));
         }},
        {size_t(bands),
         [&](size_t b, int painter) {
             const int top = int(target.height() * qsizetype(b) / bands);
             const int bottom = int(target.height() * qsizetype(b + 1) / bands);
             QImage band(bits + qsizetype(top) * target.bytesPerLine(), target.width(), bottom - top,
                         target.bytesPerLine(), target.format());
             FramePainter(Surface{&band, QPoint(0, top)}, movie, values, painters.rasteriser(painter), antialias)
                 .run(commands, kept, &derived);
         }},
    };
    painters.paint(painterCount, steps);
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
    // the painters only read them.
    std::vector<std::optional<KeptShape>> kept(commands.size());
    double pixels = 0;
    {
        ShapeDrawing planner(cache.paintValues(), painters.rasteriser(0), antialias);
        const QRectF frame(target.rect());
        for (size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& cmd = commands[i];
            if (!cmd.geometry)
                continue;
            kept[i] = planner.keptPixels(cmd, cache.shapePixels());
            QRectF reach = kept[i] ? kept[i]->area() : cmd.transform.qt().mapRect(cmd.geometry->bounds);
            reach &= frame;
            pixels += reach.width() * reach.height();
        }
    }
    const FrameToPaint frame{target, commands, kept, cache.movie(), cache.paintValues(), antialias};
    const int painterCount = paintersFor(pixels, target.height());
    if (painterCount == 1)
        FramePainter(Surface{&target, QPoint()}, frame.movie, frame.values, painters.rasteriser(0), antialias)
            .run(commands, kept);
    else
        paintInBands(frame, painters, painterCount);
}

} // namespace quirven::movie
