/*
 * For each of the eleven movie pages, checks two things. Return, Enter, Space and Escape on a
 * focused Menu or Atras button leave the page current and loaded only once. Closing the window
 * ends the program, unloads the page and leaves the navigator without a current page.
 */
#include "MoviePageTest.h"

#include "platform/PageWindow.h"
#include "platform/PictureBox.h"
#include "shell/Page.h"

#include <QTest>

using quirven::testing::MoviePageTest;

namespace {

const char* const Pages[] = {
    "Form2", "PRES2",  "PROGRAMA_EVENTO", "PROGRAMA_EVENTO2", "PROGRAMA_EVENTO3", "QUIRVEN",
    "Form5", "DirectorioZELT", "DIRFAC", "DIRCOMISION", "CREDITOS",
};

class MoviePageFrame : public MoviePageTest, public ::testing::WithParamInterface<const char*> {};

// Only a mouse click moves between pages.
TEST_P(MoviePageFrame, KeysOnAFocusedButtonDoNothing)
{
    quirven::shell::Page& page = showAndPark(GetParam());
    for (const char* button : {"Menu", "Atras"}) {
        // Tab focus gives the button keyboard focus the way a user tabbing to it would.
        page.picture(button)->setFocus(Qt::TabFocusReason);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape})
            QTest::keyClick(page.picture(button), key);
        EXPECT_EQ(&current(), &page) << button;
    }
    // Still 1: no key made the page load again, even in place.
    EXPECT_EQ(page.timesLoaded(), 1);
}

TEST_P(MoviePageFrame, ClosingTheWindowEndsTheProgram)
{
    quirven::shell::Page& page = showAndPark(GetParam());
    page.window()->close();
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(page.isLoaded());
    EXPECT_EQ(navigator().current(), nullptr);
}

// Each instance is named after its page, e.g. "Form2".
INSTANTIATE_TEST_SUITE_P(Members, MoviePageFrame, ::testing::ValuesIn(Pages),
                         [](const auto& tested) { return std::string(tested.param); });

} // namespace
