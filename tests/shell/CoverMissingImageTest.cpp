/*
 * Tests that an unreadable button image leaves the button's current picture in place, is reported
 * once on standard error, and lets hover, reset, restore and start-up carry on. errorLinesOf
 * gathers the lines written during its lambda.
 */
#include "CoverTestSupport.h"

#include "platform/PageWindow.h"

#include <QFile>

using namespace std::chrono_literals;
using quirven::testing::CoverTest;

namespace {

// A button image that cannot be read leaves the button as it was, says so
// once on standard error, and the cover goes on.
using CoverMissingImage = CoverTest;

TEST_F(CoverMissingImage, HoverKeepsTheNormalImage)
{
    content.remove("Botones/B2.bmp");
    const QStringList err = errorLinesOf([&] {
        moveOver("B3");
        moveOver("B2");
        moveTo(BarePage);
        moveOver("B3");
    });
    EXPECT_EQ(shown("B3"), image("Botones/B1.bmp"));
    EXPECT_TRUE(err.join('\n').contains("Botones/B2.bmp")) << err.join('\n').toStdString();
    EXPECT_EQ(err.size(), 1) << err.join('\n').toStdString();
}

TEST_F(CoverMissingImage, ResetLoadsEveryOtherImage)
{
    // A1.bmp is Atras's normal image, so the reset leaves Atras on A2 while B7 still gets B1.
    content.remove("Botones/A1.bmp");
    moveOver("Atras");
    moveOver("B7");
    const QStringList err = errorLinesOf([&] { moveTo(BarePage); });
    EXPECT_EQ(shown("Atras"), image("Botones/A2.bmp"));
    EXPECT_EQ(shown("B7"), image("Botones/B1.bmp"));
    EXPECT_EQ(err.size(), 1) << err.join('\n').toStdString();
}

TEST_F(CoverMissingImage, RestoreTickGoesOnPastIt)
{
    moveOver("Menu");
    moveOver("B6");
    // A file too short to be a whole BMP fails the check rather than being missing.
    content.write("Botones/MENU1.bmp", "BM truncated");
    const QStringList err = errorLinesOf([&] {
        // 7 s passes the 4 s restore time. The restore keeps going after MENU1 fails, so B6 still
        // gets B1.
        advanceClock(7s);
        cover().Timer1_Timer();
    });
    EXPECT_EQ(shown("Menu"), image("Botones/MENU2.bmp"));
    EXPECT_EQ(shown("B6"), image("Botones/B1.bmp"));
    EXPECT_TRUE(err.join('\n').contains("MENU1.bmp")) << err.join('\n').toStdString();
}

TEST_F(CoverMissingImage, StartUpShowsTheCoverWithoutTheImage)
{
    // All pages are destroyed so that start loads the cover from scratch, without B1.bmp.
    navigator().destroyAllPages();
    content.remove("Botones/B1.bmp");
    const QStringList err = errorLinesOf([&] { start("Form1"); });
    EXPECT_TRUE(current().window()->isVisible());
    // B1 has no earlier picture, so it shows none. The window still shows and the program does not
    // end.
    EXPECT_TRUE(shown("B1").isNull());
    EXPECT_EQ(shown("Menu"), image("Botones/MENU1.bmp"));
    EXPECT_TRUE(err.join('\n').contains("Botones/B1.bmp")) << err.join('\n').toStdString();
    EXPECT_EQ(err.size(), 1) << err.join('\n').toStdString();
    EXPECT_FALSE(programEnded);
}

} // namespace
