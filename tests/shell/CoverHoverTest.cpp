#include "support/NavigatorTest.h"

#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "shell/Page.h"

#include <QImage>

using quirven::testing::NavigatorTest;

namespace {

class CoverHover : public NavigatorTest {
protected:
    void SetUp() override
    {
        NavigatorTest::SetUp();
        content.writeButtons();
        start("Form1");
        moveTo(BarePage);
    }

    QImage image(const char* file) { return *quirven::platform::LoadPicture(content.path(file)); }
    QImage shown(const char* control) { return current().picture(control)->picture(); }

    static constexpr QPoint BarePage{700, 40};
};

TEST_F(CoverHover, ButtonShowsHoverImageAndBarePageResetsIt)
{
    moveOver("B3");
    EXPECT_EQ(shown("B3"), image("Botones/B2.bmp"));
    moveTo(BarePage);
    EXPECT_EQ(shown("B3"), image("Botones/B1.bmp"));
}

} // namespace
