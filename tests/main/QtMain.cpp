// Test entry point: every suite runs inside a QApplication on Qt's offscreen
// platform, on a screen large enough for a full page window.
#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>

#ifdef QUIRVEN_NAVIGATOR_TESTS
#include "platform/Fonts.h"
#endif

namespace {

// The offscreen platform notes on every window shown that it does not pass
// size hints on; tests that read standard error want only our own lines.
QtMessageHandler defaultHandler = nullptr;

void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    defaultHandler = qInstallMessageHandler(dropPlatformNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUIRVEN_OFFSCREEN_CONFIG);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "");
#ifdef QUIRVEN_NAVIGATOR_TESTS
    quirven::platform::installFontSubstitutes();
#endif
    return RUN_ALL_TESTS();
}
