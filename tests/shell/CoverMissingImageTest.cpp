#include "CoverTestSupport.h"

#include "platform/PageWindow.h"

#include <QFile>

using namespace std::chrono_literals;
using quirven::testing::CoverTest;

namespace {

// A button image that cannot be read leaves the button as it was, says so
// once on standard error, and the cover goes on.
class CoverMissingImage : public CoverTest {
protected:
    std::string stderrOf(const std::function<void()>& action)
    {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }
    // Our own lines; Qt's offscreen platform writes notes of its own.
    static int lines(const std::string& text)
    {
        int count = 0;
        for (std::size_t at = text.find("quirven: "); at != std::string::npos; at = text.find("quirven: ", at + 1))
            ++count;
        return count;
    }
};

TEST_F(CoverMissingImage, HoverKeepsTheNormalImage)
{
    content.remove("Botones/B2.bmp");
    const std::string err = stderrOf([&] {
        moveOver("B3");
        moveOver("B2");
        moveTo(BarePage);
        moveOver("B3");
    });
    EXPECT_EQ(shown("B3"), image("Botones/B1.bmp"));
    EXPECT_NE(err.find("Botones/B2.bmp"), std::string::npos) << err;
    EXPECT_EQ(lines(err), 1) << err;
}

TEST_F(CoverMissingImage, ResetLoadsEveryOtherImage)
{
    content.remove("Botones/A1.bmp");
    moveOver("Atras");
    moveOver("B7");
    const std::string err = stderrOf([&] { moveTo(BarePage); });
    EXPECT_EQ(shown("Atras"), image("Botones/A2.bmp"));
    EXPECT_EQ(shown("B7"), image("Botones/B1.bmp"));
    EXPECT_EQ(lines(err), 1) << err;
}

TEST_F(CoverMissingImage, RestoreTickGoesOnPastIt)
{
    moveOver("Menu");
    moveOver("B6");
    content.write("Botones/MENU1.bmp", "BM truncated");
    const std::string err = stderrOf([&] {
        advanceClock(7s);
        cover().Timer1_Timer();
    });
    EXPECT_EQ(shown("Menu"), image("Botones/MENU2.bmp"));
    EXPECT_EQ(shown("B6"), image("Botones/B1.bmp"));
    EXPECT_NE(err.find("MENU1.bmp"), std::string::npos) << err;
}

TEST_F(CoverMissingImage, StartUpShowsTheCoverWithoutTheImage)
{
    navigator().destroyAllPages();
    content.remove("Botones/B1.bmp");
    const std::string err = stderrOf([&] { start("Form1"); });
    EXPECT_TRUE(current().window()->isVisible());
    EXPECT_TRUE(shown("B1").isNull());
    EXPECT_EQ(shown("Menu"), image("Botones/MENU1.bmp"));
    EXPECT_NE(err.find("Botones/B1.bmp"), std::string::npos) << err;
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_FALSE(programEnded);
}

} // namespace
