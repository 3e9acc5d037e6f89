#include "CoverTestSupport.h"

#include "layouts/StoredPictures.h"
#include "platform/PageWindow.h"

using quirven::testing::CoverTest;

namespace {

TEST_F(CoverTest, TheCoverDrawsItsBackgroundButtonsAndCaptions)
{
    const QImage screen = current().window()->grab().toImage();
    const QImage& background = quirven::layouts::storedPicture("cover-background");

    // bare page: the background picture, unscaled from the top-left corner
    EXPECT_EQ(screen.pixel(BarePage), background.pixel(BarePage));
    EXPECT_EQ(screen.pixel(998, 40), background.pixel(998, 40));
    // right of the picture's 999 columns the page is white
    if (screen.width() > 1005) {
        EXPECT_EQ(screen.pixel(1005, 40), qRgb(255, 255, 255));
    }

    // B3's image at B3's place (10560, 4800 twips = 704, 320 pixels)
    const QImage b1 = image("Botones/B1.bmp");
    EXPECT_EQ(screen.pixel(704 + 44, 320 + 44), b1.pixel(44, 44));
    // Menu's image at 800, 624
    EXPECT_EQ(screen.pixel(800 + 20, 624 + 20), image("Botones/MENU1.bmp").pixel(20, 20));

    // caption label: opaque white with green text somewhere in it
    bool green = false;
    for (int x = 730; x < 830 && !green; ++x)
        for (int y = 152; y < 177 && !green; ++y)
            green = qGreen(screen.pixel(x, y)) > 120 && qRed(screen.pixel(x, y)) < 100;
    EXPECT_TRUE(green) << "no green caption text in Label3";
}

} // namespace
