// Render time of one 1019 x 731 frame: a few hundred shapes with linear
// and radial gradients, outlines, and a bitmap fill; beside it, the same
// frame drawn by Qt's own antialiased raster engine.
#include "movie/MovieRenderer.h"
#include "movie/format/Reader.h"
#include "movie/render/QtPainting.h"
#include "swfwriter/SwfWriter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace sw = quirven::swfwriter;
using namespace quirven::movie;

namespace {

std::shared_ptr<const Movie> busyFrame()
{
    sw::SwfWriter w(1019 * 20, 731 * 20, 24);
    w.background({240, 240, 230});
    std::vector<uint32_t> pixels(256 * 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            pixels[size_t(y) * 256 + size_t(x)] = 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8 | uint32_t((x ^ y) & 0xFF);
    w.defineLossless(1, 256, 256, pixels, false);
    sw::ShapeBuilder picture;
    picture.fills({sw::FillSpec::bitmap(1, {20, 0, 0, 20, 6000, 4000})}).style(0, 1, 0).rectangle(6000, 4000, 5120, 5120);
    w.defineShape(2, picture);
    sw::Placement p;
    p.depth = 1;
    p.characterId = 2;
    w.place(p);
    for (uint16_t i = 0; i < 300; ++i) {
        uint16_t id = uint16_t(10 + i);
        int32_t r = 300 + (i * 37) % 500;
        int32_t cx = 600 + (i * 1733) % 19000, cy = 600 + (i * 977) % 13400;
        auto kind = i % 2 ? sw::FillSpec::Kind::Radial : sw::FillSpec::Kind::Linear;
        double scale = r / 16384.0;
        sw::ShapeBuilder s;
        s.fills({sw::FillSpec::gradient(kind, {scale, 0, 0, scale, cx, cy},
                                        {{0, {uint8_t(i * 7), 120, 200, 230}}, {255, {250, uint8_t(i * 3), 40, 255}}})})
            .lines({{30, {20, 20, 20}}})
            .style(0, 1, 1)
            .moveTo(cx + r, cy);
        for (int k = 1; k <= 8; ++k) {
            double a = k * 3.14159265 / 4, m = a - 3.14159265 / 8;
            s.curveTo(cx + int32_t(r * 1.08 * std::cos(m)), cy + int32_t(r * 1.08 * std::sin(m)),
                      cx + int32_t(r * std::cos(a)), cy + int32_t(r * std::sin(a)));
        }
        w.defineShape(id, s);
        p.depth = uint16_t(2 + i);
        p.characterId = id;
        w.place(p);
    }
    w.showFrame();
    return readMovie(w.bytes()).movie;
}

// How each benchmark's renderer meets the busy frame.
enum class Showing {
    Unseen,  // every shape drawn in full, as in a frame where each one is new or has been scaled or
             // turned: paths and stroke outlines are derived already (as from the second frame on),
             // but no shape's pixels are kept
    First,   // the first frame a renderer draws: bitmap decoding, paths and stroke outlines included
    Again,   // the same frame shown again, as a movie that holds still or stops does
    Sliding, // everything moved by whole pixels each time, as objects sliding across the stage are
};

void renderBusyFrame(benchmark::State& state, Showing showing)
{
    auto movie = busyFrame();
    MoviePlayer player(movie);
    auto renderer = std::make_unique<MovieRenderer>(movie);
    QImage target(1019, 731, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        if (showing == Showing::First)
            renderer = std::make_unique<MovieRenderer>(movie);
        if (showing == Showing::Unseen)
            renderer->cache().shapePixels().clear();
        target.fill(QColor(240, 240, 230));
        QTransform slide;
        if (showing == Showing::Sliding)
            slide = QTransform::fromTranslate(step % 40, (step * 3) % 40);
        renderer->render(player, target, MovieRenderer::stageTransform(*movie) * slide);
        benchmark::DoNotOptimize(target.constBits());
        ++step;
    }
}

void BM_RenderBusyFrame(benchmark::State& state)
{
    renderBusyFrame(state, Showing::Unseen);
}
void BM_RenderBusyFrameFirstShowing(benchmark::State& state)
{
    renderBusyFrame(state, Showing::First);
}
void BM_RenderBusyFrameRepeated(benchmark::State& state)
{
    renderBusyFrame(state, Showing::Again);
}
void BM_RenderBusyFrameSliding(benchmark::State& state)
{
    renderBusyFrame(state, Showing::Sliding);
}

// The peer: the same frame drawn by Qt's raster engine with antialiasing,
// straight from the movie's styles, with no caches of ours (paths and
// brushes are made once, outside the timing, as a program drawing with
// Qt would keep them).
void BM_RenderBusyFrameWithQPainter(benchmark::State& state)
{
    auto movie = busyFrame();
    struct Item {
        QPainterPath area;
        QBrush fill;
        QPainterPath lines;
        QPen pen;
        QTransform transform;
    };
    std::vector<Item> items;
    const QTransform stage = MovieRenderer::stageTransform(*movie);
    MoviePlayer player(movie);
    RenderCache cache(movie);
    for (const auto& [depth, object] : player.root().displayList()) {
        const auto* shape = object.character ? std::get_if<ShapeCharacter>(object.character) : nullptr;
        if (!shape)
            continue;
        const ShapeGeometry& geometry = cache.shape(*shape);
        Item item;
        item.transform = object.matrix.toQTransform() * stage;
        for (const ShapeLayer& layer : geometry.layers) {
            if (layer.kind == ShapeLayer::Kind::Stroke) {
                item.lines = qtPath(layer.lines);
                item.pen = QPen(layer.line.color.toQColor(), layer.line.width);
                continue;
            }
            const FillStyle& fill = layer.fills.front();
            item.area = qtPath(styleArea(layer, 1));
            item.area.setFillRule(Qt::OddEvenFill);
            if (fill.kind == FillKind::Bitmap) {
                item.fill = QBrush(cache.paintValues().bitmap(fill.bitmapId));
            } else {
                QGradient g = fill.kind == FillKind::LinearGradient
                    ? QGradient(QLinearGradient(-gradientHalfSide, 0, gradientHalfSide, 0))
                    : QGradient(QRadialGradient(0, 0, gradientHalfSide));
                for (const auto& stop : fill.gradient.stops)
                    g.setColorAt(stop.ratio / 255.0, stop.color.toQColor());
                item.fill = QBrush(g);
            }
            item.fill.setTransform(fill.matrix.toQTransform());
        }
        items.push_back(std::move(item));
    }
    QImage target(1019, 731, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(QColor(240, 240, 230));
        QPainter p(&target);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const Item& item : items) {
            p.setTransform(item.transform);
            p.fillPath(item.area, item.fill);
            if (!item.lines.isEmpty())
                p.strokePath(item.lines, item.pen);
        }
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

} // namespace

BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderBusyFrameFirstShowing)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderBusyFrameRepeated)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderBusyFrameSliding)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderBusyFrameWithQPainter)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
