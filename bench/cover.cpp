// The cover's handlers that run most: the bare-page reset (ten BMP loads on
// every mouse move) and a full page move from the cover to the cover.
#include "AllPages.h"
#include "make-content/ButtonImages.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/PageWindow.h"
#include "shell/Navigator.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

using quirven::shell::Navigator;

namespace {

void onTheCover(QTemporaryDir& content)
{
    quirven::content::writeButtonImages(content.path());
    quirven::platform::setAppFolderForTesting(content.path());
    Navigator::instance().start("Form1");
}

void leave()
{
    Navigator::instance().destroyAllPages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_CoverBarePageReset(benchmark::State& state)
{
    QTemporaryDir content;
    onTheCover(content);
    QWindow* window = Navigator::instance().current()->window()->windowHandle();
    bool toggle = false;
    for (auto _ : state) {
        // alternate between two bare points so that every move is an event
        QTest::mouseMove(window, toggle ? QPoint(700, 40) : QPoint(701, 41));
        toggle = !toggle;
    }
    leave();
}
BENCHMARK(BM_CoverBarePageReset)->Unit(benchmark::kMicrosecond);

void BM_GoToPageCoverToCover(benchmark::State& state)
{
    QTemporaryDir content;
    onTheCover(content);
    for (auto _ : state) {
        Navigator::instance().goTo("Form1");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    leave();
}
BENCHMARK(BM_GoToPageCoverToCover)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quirven::platform::installFontSubstitutes();
    quirven::registerAllPages();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
