// Parse speed of a 1 MB movie made with our writer: a few thousand shapes
// with gradient fills and curved edges, sprites, frames and a bitmap.
#include "movie/format/Reader.h"
#include "swfwriter/SwfWriter.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace sw = quirven::swfwriter;

namespace {

// Adds shapes until the writer's data reaches 1 MB (1 << 20 bytes), after a 128 x 128 bitmap
// defined as character 1; shapes take ids from 2 upward.
std::vector<uint8_t> oneMegabyteMovie(bool compressed)
{
    sw::SwfWriter w(20380, 14620, 24);
    std::vector<uint32_t> pixels(128 * 128);
    // Each pixel's top byte is 0xFF, and its other bits come from the index times a constant,
    // shifted right by 8, so neighbouring pixels differ.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    w.defineLossless(1, 128, 128, pixels, false);
    uint16_t id = 2;
    size_t size = 0;
    while (size < (1u << 20)) {
        sw::ShapeBuilder s;
        // Positions spread over the stage: id 2 gives x = 1466, y = 794.
        int32_t x = (id * 733) % 19000, y = (id * 397) % 13000;
        s.fills({sw::FillSpec::gradient(sw::FillSpec::Kind::Radial, {0.05, 0, 0, 0.05, x + 400, y + 400},
                                        {{0, {255, 200, 0}}, {128, {200, 0, 80}}, {255, {20, 0, 120}}}),
                 sw::FillSpec::solid({0, 90, 200})})
            .lines({{40, {0, 0, 0}}})
            .style(0, 1, 1)
            .moveTo(x, y);
        // Twelve curve steps of about 30 degrees go once round the centre (x + 400, y + 400): the
        // first point at radius 500, the second at radius 400 a little further round.
        for (int k = 0; k < 12; ++k) {
            double a = k * 3.14159 / 6;
            s.curveTo(x + 400 + int32_t(500 * std::cos(a)), y + 400 + int32_t(500 * std::sin(a)),
                      x + 400 + int32_t(400 * std::cos(a + 0.26)), y + 400 + int32_t(400 * std::sin(a + 0.26)));
        }
        s.lineTo(x, y).style(0, 2, 0).rectangle(x + 300, y + 300, 200, 200);
        w.defineShape(id, s);
        sw::Placement p;
        // Depths run from 1 to 500 and then repeat: id 499 takes depth 500, and id 500 takes depth
        // 1.
        p.depth = uint16_t(id % 500 + 1);
        p.characterId = id;
        p.hasMatrix = true;
        w.place(p);
        // A frame ends after every id that is a multiple of 50.
        if (id % 50 == 0)
            w.showFrame();
        ++id;
        size = w.data().size();
    }
    // Ends the frame holding the shapes placed since the last multiple of 50.
    w.showFrame();
    return w.bytes(compressed);
}

void parse(benchmark::State& state, bool compressed)
{
    auto movie = oneMegabyteMovie(compressed);
    // A second, uncompressed build gives the size that throughput is counted against.
    size_t inflatedSize = oneMegabyteMovie(false).size();
    for (auto _ : state) {
        auto result = quirven::movie::readMovie(movie);
        if (!result.movie)
            state.SkipWithError(result.message.c_str());
        benchmark::DoNotOptimize(result);
    }
    // Throughput counts the movie's uncompressed bytes in both cases.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(inflatedSize));
    state.counters["file_bytes"] = double(movie.size());
}

void BM_ParseUncompressedMovie(benchmark::State& state) { parse(state, false); }
void BM_ParseCompressedMovie(benchmark::State& state) { parse(state, true); }

} // namespace

BENCHMARK(BM_ParseUncompressedMovie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCompressedMovie)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
