// Page moves along the catalogue: unloading one paper list page and building
// the next from its table (window, emblem, buttons, every title), as a click
// on Atras or ADELANTE does; and the bare-page reset of a list's titles.
#include "support/PageBench.h"

#include <benchmark/benchmark.h>

namespace quirven::bench {
namespace {

// Between the two axis 3 pages (ten and eight titles).
void BM_GoToPageBetweenListPages(benchmark::State& state)
{
    SampleContent content;
    startOn("DOCS3");
    bool forward = true;
    for (auto _ : state) {
        goTo(forward ? "DOCS3_2" : "DOCS3");
        forward = !forward;
    }
    leaveAllPages();
}
BENCHMARK(BM_GoToPageBetweenListPages)->Unit(benchmark::kMicrosecond);

// Form4's twelve titles back to their colour on one move over the bare page.
void BM_ListPageBarePageReset(benchmark::State& state)
{
    SampleContent content;
    QWindow& window = startOn("Form4");
    const QPoint points[] = {{10, 200}, {11, 201}};
    int i = 0;
    for (auto _ : state)
        moveTo(window, points[i++ & 1]);
    leaveAllPages();
}
BENCHMARK(BM_ListPageBarePageReset)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quirven::bench
