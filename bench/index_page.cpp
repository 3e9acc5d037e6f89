// The index page's bare-page reset: every mouse move over the bare page reads
// the seven normal images from their files again, by design, so this is the
// cost of one such event.
#include "AllPages.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/PageWindow.h"
#include "shell/Navigator.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

using quirven::shell::Navigator;

bool writeBmp(const QString& file, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    QPainter(&image).drawEllipse(QRect(QPoint(8, 8), size - QSize(16, 16)));
    return image.save(file, "BMP");
}

// A content folder with the index page's fourteen button images, standing in
// for the program's folder while the benchmarks run.
class IndexContent {
public:
    IndexContent()
    {
        const QString buttons = dir_.path() + QStringLiteral("/Botones/");
        QDir().mkpath(buttons);
        for (int axis = 1; axis <= 6; ++axis) {
            writeBmp(buttons + QStringLiteral("EJE%1A.bmp").arg(axis), {177, 186}, QColor(30 * axis, 90, 160));
            writeBmp(buttons + QStringLiteral("EJE%1B.bmp").arg(axis), {177, 186}, QColor(30 * axis, 160, 90));
        }
        writeBmp(buttons + QStringLiteral("MAGISTRALES.bmp"), {176, 178}, QColor(170, 130, 20));
        writeBmp(buttons + QStringLiteral("MAGISTRALES2.bmp"), {176, 178}, QColor(220, 170, 40));
        quirven::platform::setAppFolderForTesting(dir_.path());
    }
    ~IndexContent() { quirven::platform::setAppFolderForTesting({}); }

private:
    QTemporaryDir dir_;
};

// Two points of bare page, alternated so that every event is a real move.
constexpr QPoint BarePoints[] = {{24, 400}, {40, 520}};

// Delivered to the page's QWindow, so Qt's hit-testing picks the receiver
// exactly as it does for the user's pointer.
void moveOverBarePage(QWindow& window, int i)
{
    const QPointF at = BarePoints[i & 1];
    QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
}

QWindow& showIndexPage()
{
    Navigator& navigator = Navigator::instance();
    navigator.start("Form3");
    QCoreApplication::processEvents();
    return *navigator.current()->window()->windowHandle();
}

// The handler's work: the event's dispatch and seven files read and decoded.
void BM_IndexBarePageReset(benchmark::State& state)
{
    IndexContent content;
    QWindow& window = showIndexPage();
    int i = 0;
    for (auto _ : state)
        moveOverBarePage(window, i++);
    Navigator::instance().destroyAllPages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_IndexBarePageReset)->Unit(benchmark::kMicrosecond);

// The same event up to the seven images painted on the page.
void BM_IndexBarePageResetPainted(benchmark::State& state)
{
    IndexContent content;
    QWindow& window = showIndexPage();
    int i = 0;
    for (auto _ : state) {
        moveOverBarePage(window, i++);
        QCoreApplication::processEvents();
    }
    Navigator::instance().destroyAllPages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_IndexBarePageResetPainted)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
