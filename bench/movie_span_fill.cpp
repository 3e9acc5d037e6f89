// Laying paints over rows as the coverage rasteriser hands them on: rows of
// small discs (a partly covered pixel or two at each end, whole coverage
// between) and the thin runs of their outlines, with solid and gradient
// paints, wide instructions on and off.
#include "movie/geometry/StylePaints.h"
#include "movie/raster/SpanFiller.h"
#include "movie/raster/WideInstructions.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace quirven::movie;

namespace {

constexpr int width = 1024;

FillStyle gradient(FillKind kind)
{
    FillStyle f;
    f.kind = kind;
    f.gradient.stops.resize(2);
    f.gradient.stops[0] = {0, {10, 120, 200, 230}};
    f.gradient.stops[1] = {255, {250, 60, 40, 255}};
    const double s = 30 * 20 / gradientHalfSide; // 30 px
    f.matrix = Matrix{s, 0, 0, s, 40 * 20, 40 * 20};
    return f;
}

FillStyle solid(Rgba color)
{
    FillStyle f;
    f.color = color;
    return f;
}

struct Row {
    int x0, x1;
    std::vector<uint8_t> coverage;
};

// The rows of a disc of `radius` pixels around (40, 40), or of its outline
// `ring` pixels wide.
std::vector<Row> discRows(double radius, double ring)
{
    std::vector<Row> rows;
    for (int y = 0; y < 80; ++y) {
        const double dy = y + 0.5 - 40;
        if (std::abs(dy) >= radius)
            continue;
        const double half = std::sqrt(radius * radius - dy * dy);
        auto covered = [&](double x) {
            const double d = std::abs(x + 0.5 - 40);
            double c = std::clamp(half - d + 0.5, 0.0, 1.0);
            if (ring > 0)
                c = std::min(c, std::clamp(d - (half - ring) + 0.5, 0.0, 1.0));
            return uint8_t(std::lround(c * 255));
        };
        Row row{int(std::floor(40 - half)), int(std::ceil(40 + half)) + 1, {}};
        if (ring > 0) {
            // An outline crosses a row twice: two short runs.
            Row right{int(std::floor(40 + half - ring)), row.x1, {}};
            row.x1 = int(std::ceil(40 - half + ring)) + 1;
            for (Row* r : {&row, &right}) {
                for (int x = r->x0; x < r->x1; ++x)
                    r->coverage.push_back(covered(x));
                rows.push_back(*r);
            }
            continue;
        }
        for (int x = row.x0; x < row.x1; ++x)
            row.coverage.push_back(covered(x));
        rows.push_back(row);
    }
    return rows;
}

void fillRows(benchmark::State& state, const FillStyle& style, double ring)
{
    const bool wasWide = useWideInstructions(state.range(0) != 0);
    Paint paint = paintOf(style, ColorTransform{}, [](uint16_t, const ColorTransform&) { return QImage(); });
    SpanFiller filler(paint, QTransform::fromScale(1.0 / 20, 1.0 / 20));
    const std::vector<Row> rows = discRows(30, ring);
    std::vector<uint32_t> image(size_t(width) * 80, 0xfff0f0e6u);
    int64_t pixels = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            // The discs stand side by side along the image's rows.
            for (int shift = 0; shift < width - 100; shift += 90)
                filler.fill(image.data() + size_t(width) * (i % 80), int(i % 80), row.x0 + shift, row.x1 + shift,
                            row.coverage.data());
            pixels += int64_t(row.x1 - row.x0) * ((width - 100 + 89) / 90);
        }
        benchmark::DoNotOptimize(image.data());
    }
    state.SetItemsProcessed(pixels);
    useWideInstructions(wasWide);
}

void BM_FillLinearGradient(benchmark::State& state)
{
    fillRows(state, gradient(FillKind::LinearGradient), 0);
}
void BM_FillRadialGradient(benchmark::State& state)
{
    fillRows(state, gradient(FillKind::RadialGradient), 0);
}
void BM_FillSolid(benchmark::State& state)
{
    fillRows(state, solid({30, 140, 90, 255}), 0);
}
void BM_FillSolidOutline(benchmark::State& state)
{
    fillRows(state, solid({20, 20, 20, 255}), 1.5);
}

} // namespace

BENCHMARK(BM_FillLinearGradient)->Arg(1)->Arg(0);
BENCHMARK(BM_FillRadialGradient)->Arg(1)->Arg(0);
BENCHMARK(BM_FillSolid)->Arg(1)->Arg(0);
BENCHMARK(BM_FillSolidOutline)->Arg(1)->Arg(0);

BENCHMARK_MAIN();
