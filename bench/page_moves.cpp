// The movie pages: the cost of one page move between two of them (the page
// left unloaded, the target built from its table, loaded and shown), and of
// one mouse move over Form2's Atras, which reads its hover image from the
// file every time, by design.
#include "AllPages.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/PageWindow.h"
#include "platform/PictureBox.h"
#include "shell/Navigator.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

using quirven::shell::Navigator;

// Form2's four button images, standing in for the program's folder. The
// movie files are left out: what a move costs with a movie playing is the
// player's figure.
class ButtonContent {
public:
    ButtonContent()
    {
        const QString buttons = dir_.path() + QStringLiteral("/Botones/");
        QDir().mkpath(buttons);
        for (const char* file : {"MENU1.bmp", "A1.bmp", "A2.bmp", "AD1.bmp"}) {
            QImage image(46, 46, QImage::Format_RGB888);
            image.fill(QColor(40, 90, 170));
            image.save(buttons + QLatin1String(file), "BMP");
        }
        quirven::platform::setAppFolderForTesting(dir_.path());
    }
    ~ButtonContent() { quirven::platform::setAppFolderForTesting({}); }

private:
    QTemporaryDir dir_;
};

void leaveAllPages()
{
    Navigator::instance().destroyAllPages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Back and forth between two members; the windows left are deleted as the
// event loop would delete them.
void pageMoves(benchmark::State& state, const char* one, const char* other)
{
    ButtonContent content;
    Navigator& navigator = Navigator::instance();
    navigator.start(one);
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        quirven::shell::GoToPage(i++ & 1 ? one : other);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    leaveAllPages();
}

void BM_MoviePageMove(benchmark::State& state)
{
    pageMoves(state, "DIRFAC", "DIRCOMISION");
}
BENCHMARK(BM_MoviePageMove)->Unit(benchmark::kMicrosecond);

// Form2 reads its three button images on every Load.
void BM_MoviePageMoveToForm2(benchmark::State& state)
{
    pageMoves(state, "PRES2", "Form2");
}
BENCHMARK(BM_MoviePageMoveToForm2)->Unit(benchmark::kMicrosecond);

// Delivered to the page's QWindow, so Qt's hit-testing picks the receiver
// exactly as it does for the user's pointer. Two points inside Atras,
// alternated so that every event is a real move.
void BM_Form2AtrasHover(benchmark::State& state)
{
    ButtonContent content;
    Navigator& navigator = Navigator::instance();
    navigator.start("Form2");
    QCoreApplication::processEvents();
    QWindow& window = *navigator.current()->window()->windowHandle();
    const QPoint centre = navigator.current()->picture("Atras")->geometry().center();
    const QPointF points[] = {centre, centre + QPoint(4, 3)};
    int i = 0;
    for (auto _ : state) {
        const QPointF at = points[i++ & 1];
        QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
    }
    leaveAllPages();
}
BENCHMARK(BM_Form2AtrasHover)->Unit(benchmark::kMicrosecond);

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
