#include "movie/FramePainter.h"

#include "movie/CoverageFill.h"
#include "movie/ShapeDrawing.h"
#include "movie/TextFields.h"

#include <memory>

namespace quirven::movie {

namespace {

class FramePainter {
public:
    FramePainter(QImage& target, RenderCache& cache, bool antialias)
        : cache_(cache), shapes_(cache, antialias), masks_(cache.rasteriser())
    {
        levels_.push_back({Level::Kind::Frame, nullptr, Surface{&target, QPoint()}, {}});
    }

    void run(const DrawList& commands)
    {
        for (const DrawCommand& cmd : commands) {
            switch (cmd.kind) {
            case DrawCommand::Kind::Shape:
            case DrawCommand::Kind::Glyphs:
                if (drawable())
                    shapes_.draw(surface(), cmd);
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

} // namespace

void paintDrawList(QImage& target, const DrawList& commands, RenderCache& cache, bool antialias)
{
    if (target.format() != QImage::Format_ARGB32_Premultiplied) {
        QImage premultiplied = target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        paintDrawList(premultiplied, commands, cache, antialias);
        target = premultiplied.convertToFormat(target.format());
        return;
    }
    FramePainter painter(target, cache, antialias);
    painter.run(commands);
}

} // namespace quirven::movie
