#include "movie/render/FramePainter.h"

#include "movie/raster/CoverageFill.h"
#include "movie/render/ShapeDrawing.h"
#include "movie/render/TextFields.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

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
// cover in horizontal bands, by the calling thread and a few threads of our
// own, which end when idle. There are twice as many bands as painters, each
// painter taking the next band left, so that a painter that starts late or
// shares its processor does fewer.
constexpr double pixelsPerPainter = 150000;
constexpr int mostPainters = 4;
constexpr int bandsPerPainter = 2;

QThreadPool& bandThreads()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(mostPainters - 1);
        p->setExpiryTimeout(2000);
        return p;
    }();
    return *pool;
}

int paintersFor(double pixels, int rows)
{
    int painters = int(pixels / pixelsPerPainter);
    painters = std::min({painters, mostPainters, QThread::idealThreadCount(), rows / (32 * bandsPerPainter)});
    return std::max(painters, 1);
}

} // namespace

void paintDrawList(QImage& target, const DrawList& commands, RenderCache& cache, bool antialias)
{
    if (target.format() != QImage::Format_ARGB32_Premultiplied) {
        QImage premultiplied = target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        paintDrawList(premultiplied, commands, cache, antialias);
        target = premultiplied.convertToFormat(target.format());
        return;
    }
    // Kept shape pixels are chosen (and made) first, on this thread; then
    // the bands only read what the cache holds.
    std::vector<std::optional<KeptShape>> kept(commands.size());
    double pixels = 0;
    {
        ShapeDrawing planner(cache, cache.rasteriser(0), antialias);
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
    const int painters = paintersFor(pixels, target.height());
    if (painters == 1) {
        FramePainter(Surface{&target, QPoint()}, cache, cache.rasteriser(0), antialias).run(commands, kept);
        return;
    }
    // Made now: painters then only look their own up, and the list does
    // not grow under them.
    for (int p = 0; p < painters; ++p)
        cache.rasteriser(size_t(p));
    // What shapes derive for drawing (paints, line outlines, decoded
    // bitmaps) is made first, shape by shape among the painters: made by
    // the bands themselves, a shape across two bands was made twice and a
    // bitmap held up every band that met it.
    // A band passes by the shapes that cannot touch it (most of them), and
    // takes the paints and outlines of those it draws from what their
    // painter looked up, without asking the cache again.
    DerivedShapes derived(commands);
    // The frame waits for the painters that joined it, never for one that
    // has not woken yet: a painter that wakes once the frame is closed
    // leaves without touching it (the counters and the door it shares by
    // ownership).
    struct Shares {
        std::atomic<size_t> nextShape{0}, shapesDerived{0};
        std::atomic<int> nextBand{0};
        std::mutex door;
        std::condition_variable left;
        bool closed = false;
        int inside = 0;
    };
    auto shares = std::make_shared<Shares>();
    const size_t shapeCount = commands.size();
    const int bands = painters * bandsPerPainter;
    uchar* bits = target.bits();
    auto paintShare = [&](Shares& s, int painter) {
        {
            ShapeDrawing shapes(cache, cache.rasteriser(size_t(painter)), antialias);
            for (size_t i = s.nextShape++; i < shapeCount; i = s.nextShape++) {
                derived.reach[i] = kept[i] ? kept[i]->area() : shapes.derive(commands[i], derived.needsOf(i));
                if (++s.shapesDerived == shapeCount)
                    s.shapesDerived.notify_all();
            }
        }
        // A band draws shapes any painter may have derived.
        for (size_t seen = s.shapesDerived; seen < shapeCount; seen = s.shapesDerived)
            s.shapesDerived.wait(seen);
        for (int b = s.nextBand++; b < bands; b = s.nextBand++) {
            const int top = target.height() * b / bands, bottom = target.height() * (b + 1) / bands;
            QImage band(bits + qsizetype(top) * target.bytesPerLine(), target.width(), bottom - top,
                        target.bytesPerLine(), target.format());
            FramePainter(Surface{&band, QPoint(0, top)}, cache, cache.rasteriser(size_t(painter)), antialias)
                .run(commands, kept, &derived);
        }
    };
    for (int p = 1; p < painters; ++p)
        bandThreads().start([shares, p, &paintShare] {
            {
                std::lock_guard held(shares->door);
                if (shares->closed)
                    return;
                ++shares->inside;
            }
            paintShare(*shares, p);
            std::lock_guard held(shares->door);
            if (--shares->inside == 0)
                shares->left.notify_all();
        });
    paintShare(*shares, 0);
    // Every shape and band has been taken by now; wait for those who took them.
    std::unique_lock held(shares->door);
    shares->closed = true;
    shares->left.wait(held, [&] { return shares->inside == 0; });
}

} // namespace quirven::movie
