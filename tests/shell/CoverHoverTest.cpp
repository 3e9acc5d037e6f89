/*
 * Checks each cover button's normal and hover images. Moving over the bare page resets them, while
 * captions, the logo and straight button-to-button moves do not. Losing focus by Tab also resets
 * Menu. The file also checks the Tab focus order and that image lookup ignores letter case.
 */
#include "CoverTestSupport.h"

#include "platform/Label.h"
#include "platform/PageWindow.h"

#include <QDir>
#include <QFile>
#include <QTest>

using quirven::testing::CoverTest;

namespace {

// Each entry names a control and the two image paths it shows. B1 to B7 all share B1.bmp and
// B2.bmp.
struct Pair {
    const char* control;
    const char* normal;
    const char* hover;
};

const Pair Pairs[] = {
    {"B1", "Botones/B1.bmp", "Botones/B2.bmp"},     {"B2", "Botones/B1.bmp", "Botones/B2.bmp"},
    {"B3", "Botones/B1.bmp", "Botones/B2.bmp"},     {"B4", "Botones/B1.bmp", "Botones/B2.bmp"},
    {"B5", "Botones/B1.bmp", "Botones/B2.bmp"},     {"B6", "Botones/B1.bmp", "Botones/B2.bmp"},
    {"B7", "Botones/B1.bmp", "Botones/B2.bmp"},     {"Menu", "Botones/MENU1.bmp", "Botones/MENU2.bmp"},
    {"Atras", "Botones/A1.bmp", "Botones/A2.bmp"},  {"ADELANTE", "Botones/AD1.bmp", "Botones/AD2.bmp"},
};

TEST_F(CoverTest, LoadShowsEveryNormalImage)
{
    for (const Pair& pair : Pairs) {
        SCOPED_TRACE(pair.control);
        EXPECT_EQ(shown(pair.control), image(pair.normal));
    }
}

TEST_F(CoverTest, EachButtonShowsItsHoverImageUntilTheBarePageResetsIt)
{
    for (const Pair& pair : Pairs) {
        SCOPED_TRACE(pair.control);
        moveOver(pair.control);
        EXPECT_EQ(shown(pair.control), image(pair.hover));
        // Moving over the bare page must give back the normal image before the next button is
        // tried.
        moveTo(BarePage);
        EXPECT_EQ(shown(pair.control), image(pair.normal));
    }
}

TEST_F(CoverTest, CaptionsAndTheLogoResetNothing)
{
    moveOver("B3");
    // The pointer leaves B3 for each caption and clock label in turn, and B3 must keep its hover
    // image each time.
    for (const char* overNothingThatResets : {"Label4", "Label9", "Label1", "Label2"}) {
        SCOPED_TRACE(overNothingThatResets);
        moveOver(overNothingThatResets);
        EXPECT_EQ(shown("B3"), image("Botones/B2.bmp"));
    }
    // The logo's box, away from the buttons that lie on it.
    moveTo({100, 200});
    EXPECT_EQ(shown("B3"), image("Botones/B2.bmp"));
}

TEST_F(CoverTest, PassingStraightFromButtonToButtonLeavesBothInHover)
{
    // Atras and ADELANTE stand 7 pixels apart: a move from one to the other
    // without an event in between lands on no bare page.
    moveOver("Atras");
    moveOver("ADELANTE");
    EXPECT_EQ(shown("Atras"), image("Botones/A2.bmp"));
    EXPECT_EQ(shown("ADELANTE"), image("Botones/AD2.bmp"));
    moveTo(BarePage);
    EXPECT_EQ(shown("Atras"), image("Botones/A1.bmp"));
    EXPECT_EQ(shown("ADELANTE"), image("Botones/AD1.bmp"));
}

TEST_F(CoverTest, MenuGetsItsNormalImageBackWhenTabTakesTheFocusAway)
{
    QWidget* window = current().window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Menu is given focus as if by Tab, so that the key press below moves focus away from a
    // hovered button.
    current().picture("Menu")->setFocus(Qt::TabFocusReason);
    moveOver("Menu");
    ASSERT_EQ(shown("Menu"), image("Botones/MENU2.bmp"));

    // Tab moves focus on to ADELANTE while the pointer stays over Menu. The reset is therefore
    // caused by the loss of focus, not by the pointer moving.
    QTest::keyClick(window, Qt::Key_Tab);

    EXPECT_TRUE(current().picture("ADELANTE")->hasFocus());
    EXPECT_EQ(shown("Menu"), image("Botones/MENU1.bmp"));
}

TEST_F(CoverTest, FocusOrderRunsFromB1ToAtras)
{
    QWidget* window = current().window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QStringList order;
    // The loop walks the focus chain from B1 and keeps only widgets that accept Tab. Stopping at
    // 11 entries leaves room for punto_logo, which is removed before the first ten are compared.
    for (QWidget* widget = current().picture("B1"); order.size() < 11; widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
    }
    EXPECT_EQ(order.first(), "B1");
    const QStringList expected{"B1", "B2", "B3", "B4", "B5", "B6", "Menu", "ADELANTE", "B7", "Atras"};
    order.removeAll("punto_logo");
    EXPECT_EQ(order.mid(0, expected.size()), expected);
    // On load, focus starts on B1.
    EXPECT_TRUE(current().picture("B1")->hasFocus());
}

} // namespace

namespace {

TEST_F(CoverTest, ButtonImagesAreFoundInAFolderOfOtherCapitals)
{
    // Both the folder and the hover image are renamed to other capitals. The lookup must still
    // find them, and the picture shown must equal the renamed file.
    ASSERT_TRUE(QDir(content.root()).rename("Botones", "BOTONES"));
    QFile::rename(content.path("BOTONES/B2.bmp"), content.path("BOTONES/b2.BMP"));
    moveOver("B5");
    EXPECT_EQ(shown("B5"), *quirven::platform::LoadPicture(content.path("BOTONES/b2.BMP")));
}

} // namespace
