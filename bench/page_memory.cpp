// Memory over a long visit: heap in use (mallinfo2) and resident size
// (/proc/self/statm) after the 100th and the 5,000th page move of a tour
// that goes round every page. Once every page has been seen a few times,
// further moves should leave memory where it was.
#include "support/PageBench.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>

namespace quirven::bench {
namespace {

constexpr const char* Tour[] = {
    "Form2",       "PRES2",   "PROGRAMA_EVENTO", "PROGRAMA_EVENTO2", "PROGRAMA_EVENTO3", "Form3",
    "MAGISTRALES", "Form4",   "DOCs2",           "DOCS3",            "DOCS3_2",          "DOCS4",
    "DOCS4_2",     "DOCS5",   "DOCS6",           "DOCS6_2",          "Form5",            "DirectorioZELT",
    "DIRFAC",      "DIRCOMISION", "CREDITOS",    "QUIRVEN",          "Form1",
};

double heapInUseMB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

double residentMB()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void BM_MemoryOverPageMoves(benchmark::State& state)
{
    constexpr int Moves = 5000;
    constexpr int Early = 100;
    SampleContent content;
    startOn("Form1");
    double heapEarly = 0, residentEarly = 0;
    for (auto _ : state) {
        for (int move = 1; move <= Moves; ++move) {
            goTo(Tour[move % std::size(Tour)]);
            if (move == Early) {
                heapEarly = heapInUseMB();
                residentEarly = residentMB();
            }
        }
    }
    const double heapLate = heapInUseMB(), residentLate = residentMB();
    leaveAllPages();
    state.counters["heap_100_MB"] = heapEarly;
    state.counters["heap_5000_MB"] = heapLate;
    state.counters["heap_growth_MB"] = heapLate - heapEarly;
    state.counters["rss_100_MB"] = residentEarly;
    state.counters["rss_5000_MB"] = residentLate;
    state.counters["rss_growth_MB"] = residentLate - residentEarly;
}
BENCHMARK(BM_MemoryOverPageMoves)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace quirven::bench
