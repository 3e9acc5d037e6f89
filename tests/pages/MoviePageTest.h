#pragma once

#include "support/NavigatorTest.h"

#include "platform/PageWindow.h"

#include <QPoint>

namespace quirven::testing {

// The movie pages with a full set of button images in the content folder.
class MoviePageTest : public NavigatorTest {
protected:
    void SetUp() override
    {
        NavigatorTest::SetUp();
        content.writeButtons();
    }

    // Shows a page and parks the pointer where no control lies.
    shell::Page& showAndPark(const char* page)
    {
        shell::Page& shown = start(page);
        EXPECT_EQ(shown.window()->childAt(BarePage), nullptr) << "the parking place is not bare page";
        moveTo(BarePage);
        return shown;
    }

    // Right of every movie control and below none of the buttons.
    static constexpr QPoint BarePage{1011, 300};
};

} // namespace quirven::testing
