// Render time of one 1019 x 731 frame: a few hundred shapes with linear
// and radial gradients, outlines, and a bitmap fill, on one core.
#include "movie/MovieRenderer.h"
#include "movie/Reader.h"
#include "swfwriter/SwfWriter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>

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

// Every shape drawn in full, as in a frame where each one is new or has
// been scaled or turned: paths and stroke outlines are derived already (as
// from the second frame on), but no shape's pixels are kept.
void BM_RenderBusyFrame(benchmark::State& state)
{
    auto movie = busyFrame();
    MoviePlayer player(movie);
    MovieRenderer renderer(movie);
    QImage target(1019, 731, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        renderer.cache().shapePixels().clear();
        target.fill(QColor(240, 240, 230));
        renderer.render(player, target, MovieRenderer::stageTransform(*movie));
        benchmark::DoNotOptimize(target.constBits());
    }
}

// The first frame a renderer draws: bitmap decoding, paths and stroke
// outlines included.
void BM_RenderBusyFrameFirstShowing(benchmark::State& state)
{
    auto movie = busyFrame();
    MoviePlayer player(movie);
    QImage target(1019, 731, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        MovieRenderer renderer(movie);
        target.fill(QColor(240, 240, 230));
        renderer.render(player, target, MovieRenderer::stageTransform(*movie));
        benchmark::DoNotOptimize(target.constBits());
    }
}

// The same frame shown again, as a movie that holds still or stops does.
void BM_RenderBusyFrameRepeated(benchmark::State& state)
{
    auto movie = busyFrame();
    MoviePlayer player(movie);
    MovieRenderer renderer(movie);
    QImage target(1019, 731, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(QColor(240, 240, 230));
        renderer.render(player, target, MovieRenderer::stageTransform(*movie));
        benchmark::DoNotOptimize(target.constBits());
    }
}

// The frame with everything moved by whole pixels each time, as objects
// sliding across the stage are.
void BM_RenderBusyFrameSliding(benchmark::State& state)
{
    auto movie = busyFrame();
    MoviePlayer player(movie);
    MovieRenderer renderer(movie);
    QImage target(1019, 731, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        target.fill(QColor(240, 240, 230));
        QTransform slide = QTransform::fromTranslate(step % 40, (step * 3) % 40);
        renderer.render(player, target, MovieRenderer::stageTransform(*movie) * slide);
        benchmark::DoNotOptimize(target.constBits());
        ++step;
    }
}

} // namespace

BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderBusyFrameFirstShowing)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderBusyFrameRepeated)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderBusyFrameSliding)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
