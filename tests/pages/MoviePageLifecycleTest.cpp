#include "MoviePageTest.h"

#include "platform/PageWindow.h"
#include "shell/Page.h"

using quirven::testing::MoviePageTest;

namespace {

struct Visits {
    const char* page;
    const char* away;   // a button of the page
    const char* back;   // the button of the page it leads to that comes back
};

// The page object outlives its window: Initialize runs on the first show
// only, Load on every one.
TEST_F(MoviePageTest, InitializeRunsOnceAcrossRepeatedVisits)
{
    const Visits cases[] = {
        {"Form2", "Menu", "B1"},
        {"PRES2", "Atras", "ADELANTE"},
        {"CREDITOS", "Atras", "ADELANTE"},
    };
    for (const Visits& visits : cases) {
        SCOPED_TRACE(visits.page);
        quirven::shell::Page& page = showAndPark(visits.page);
        for (int visit = 0; visit < 3; ++visit) {
            click(visits.away);
            click(visits.back);
            ASSERT_EQ(&current(), &page);
        }
        EXPECT_EQ(page.timesInitialized(), 1);
        EXPECT_EQ(page.timesLoaded(), 4);
        EXPECT_EQ(page.window()->topTwips(), 0);
        navigator().destroyAllPages();
    }
}

} // namespace
