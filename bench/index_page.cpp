// The index page's bare-page reset: every mouse move over the bare page reads
// the seven normal images from their files again, by design, so this is the
// cost of one such event.
#include "support/PageBench.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace quirven::bench {
namespace {

// Two points of bare page, alternated so that every event is a real move.
const QPoint BarePoints[] = {{24, 400}, {40, 520}};

// The handler's work: the event's dispatch and seven files read and decoded.
void BM_IndexBarePageReset(benchmark::State& state)
{
    SampleContent content;
    QWindow& window = startOn("Form3");
    int i = 0;
    for (auto _ : state)
        moveTo(window, BarePoints[i++ & 1]);
    leaveAllPages();
}
BENCHMARK(BM_IndexBarePageReset)->Unit(benchmark::kMicrosecond);

// The same event up to the seven images painted on the page.
void BM_IndexBarePageResetPainted(benchmark::State& state)
{
    SampleContent content;
    QWindow& window = startOn("Form3");
    int i = 0;
    for (auto _ : state) {
        moveTo(window, BarePoints[i++ & 1]);
        QCoreApplication::processEvents();
    }
    leaveAllPages();
}
BENCHMARK(BM_IndexBarePageResetPainted)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quirven::bench
