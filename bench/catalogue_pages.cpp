// Page moves along the catalogue: unloading one paper list page and building
// the next from its table (window, emblem, buttons, every title), as a click
// on Atras or ADELANTE does; and the bare-page reset of a list's titles.
#include "AllPages.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/PageWindow.h"
#include "shell/Navigator.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <benchmark/benchmark.h>

using quirven::shell::Navigator;

namespace {

// One turn of a real event loop, as after the click handler that moved.
void returnToEventLoop()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void leave()
{
    Navigator::instance().destroyAllPages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Between the two axis 3 pages (ten and eight titles): each iteration is one
// GoToPage followed by what the event loop then does (the page left is
// deleted, the new one laid out and painted). Deleting the page left by hand
// outside any event loop instead leaves Qt's posted-event list growing, and
// each iteration then costs more than the one before.
void BM_GoToPageBetweenListPages(benchmark::State& state)
{
    QTemporaryDir content;
    quirven::platform::setAppFolderForTesting(content.path());
    Navigator::instance().start("DOCS3");
    bool forward = true;
    for (auto _ : state) {
        Navigator::instance().goTo(forward ? "DOCS3_2" : "DOCS3");
        returnToEventLoop();
        forward = !forward;
    }
    leave();
}
BENCHMARK(BM_GoToPageBetweenListPages)->Unit(benchmark::kMicrosecond);

// Form4's twelve titles back to TitleColour on one move over the bare page.
void BM_ListPageBarePageReset(benchmark::State& state)
{
    QTemporaryDir content;
    quirven::platform::setAppFolderForTesting(content.path());
    Navigator::instance().start("Form4");
    QWindow* window = Navigator::instance().current()->window()->windowHandle();
    bool toggle = false;
    for (auto _ : state) {
        QTest::mouseMove(window, toggle ? QPoint(10, 200) : QPoint(11, 201));
        toggle = !toggle;
    }
    leave();
}
BENCHMARK(BM_ListPageBarePageReset)->Unit(benchmark::kMicrosecond);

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
