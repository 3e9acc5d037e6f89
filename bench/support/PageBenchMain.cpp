// The page benchmarks run the real navigator on Qt's offscreen platform, on a
// screen with room for a page at full size (the offscreen platform's own
// screen is 800 x 600, where pages are shrunk to fit) unless told otherwise.
#include "AllPages.h"
#include "platform/Allocator.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUIRVEN_BENCH_SCREEN);
    quirven::platform::keepMemoryFlatOverPageMoves();
    QApplication app(argc, argv);
    quirven::platform::installFontSubstitutes();
    quirven::registerAllPages();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
