// The cover's handlers that run most: the bare-page reset (ten BMP loads on
// every mouse move over the bare page) and a page move from the cover to the
// cover, as Menu and Atras make it.
#include "support/PageBench.h"

#include <benchmark/benchmark.h>

namespace quirven::bench {
namespace {

void BM_CoverBarePageReset(benchmark::State& state)
{
    SampleContent content;
    QWindow& window = startOn("Form1");
    // alternate between two bare points so that every move is an event
    const QPoint points[] = {{700, 40}, {701, 41}};
    int i = 0;
    for (auto _ : state)
        moveTo(window, points[i++ & 1]);
    leaveAllPages();
}
BENCHMARK(BM_CoverBarePageReset)->Unit(benchmark::kMicrosecond);

void BM_GoToPageCoverToCover(benchmark::State& state)
{
    SampleContent content;
    startOn("Form1");
    for (auto _ : state)
        goTo("Form1");
    leaveAllPages();
}
BENCHMARK(BM_GoToPageCoverToCover)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quirven::bench
