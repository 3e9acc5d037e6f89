// Test entry point: every suite runs inside a QApplication on Qt's offscreen
// platform, on a screen large enough for a full page window.
#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>

#ifdef QUIRVEN_NAVIGATOR_TESTS
#include "platform/Fonts.h"
#endif

int main(int argc, char** argv)
{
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
