// The movie pages: one page move between two of them (the page left
// unloaded, the target built from its table, its movie read and started),
// and one mouse move over Form2's Atras, which reads its hover image from the
// file every time, by design.
#include "support/PageBench.h"

#include "platform/PictureBox.h"
#include "shell/Navigator.h"

#include <benchmark/benchmark.h>

namespace quirven::bench {
namespace {

void pageMoves(benchmark::State& state, const char* one, const char* other)
{
    SampleContent content;
    startOn(one);
    int i = 0;
    for (auto _ : state)
        goTo(i++ & 1 ? one : other);
    leaveAllPages();
}

void BM_MoviePageMove(benchmark::State& state)
{
    pageMoves(state, "DIRFAC", "DIRCOMISION");
}
BENCHMARK(BM_MoviePageMove)->Unit(benchmark::kMicrosecond);

// Form2 also reads its three button images on every Load.
void BM_MoviePageMoveToForm2(benchmark::State& state)
{
    pageMoves(state, "PRES2", "Form2");
}
BENCHMARK(BM_MoviePageMoveToForm2)->Unit(benchmark::kMicrosecond);

void BM_Form2AtrasHover(benchmark::State& state)
{
    SampleContent content;
    QWindow& window = startOn("Form2");
    const QPoint centre = shell::Navigator::instance().current()->picture("Atras")->geometry().center();
    const QPoint points[] = {centre, centre + QPoint(4, 3)};
    int i = 0;
    for (auto _ : state)
        moveTo(window, points[i++ & 1]);
    leaveAllPages();
}
BENCHMARK(BM_Form2AtrasHover)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quirven::bench
