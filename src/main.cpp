// The QUIRVEN proceedings navigator: starts on the cover page and runs until
// the window of the page on screen is closed.
#include "AllPages.h"
#include "platform/Allocator.h"
#include "platform/ContentPath.h"
#include "platform/ErrorReport.h"
#include "platform/Fonts.h"
#include "shell/Navigator.h"

#include <QApplication>

#include <clocale>
#include <stdexcept>

int main(int argc, char** argv)
{
    // A Wayland session does not let a program place its window; XWayland does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    quirven::platform::keepMemoryFlatOverPageMoves();
    QApplication app(argc, argv);
    // The clock's texts follow the user's regional format.
    std::setlocale(LC_ALL, "");
    QApplication::setQuitOnLastWindowClosed(false);
    quirven::platform::installFontSubstitutes();

    try {
        quirven::registerAllPages();
    } catch (const std::logic_error& error) {
        quirven::platform::reportError(QString::fromUtf8(error.what()));
        return 1;
    }
    quirven::platform::reportMissingContentFolders();
    quirven::shell::Navigator::instance().start();
    return app.exec();
}
