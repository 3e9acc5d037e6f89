/*
 * Checks where the movie pages' buttons lead. Each row of Moves shows one page, clicks one button,
 * and expects the target page current at the top, with the page left behind unloaded. Two further
 * tests chain real clicks: ADELANTE from the cover Form1 up to Form3, and Atras from CREDITOS back
 * to DOCS6. In both walks each step runs on the page the previous click showed.
 */
#include "MoviePageTest.h"

#include "platform/PageWindow.h"
#include "shell/Page.h"

using quirven::testing::MoviePageTest;

namespace {

// The page shown, the button clicked on it and the name of the page that must follow.
struct Move {
    const char* page;
    const char* button;
    const char* target;
};

void PrintTo(const Move& row, std::ostream* out)
{
    *out << row.page << '.' << row.button << " -> " << row.target;
}

// Every page's Menu goes to Form1; CREDITOS has no ADELANTE row, and QUIRVEN's Atras also goes to
// Form1.
const Move Moves[] = {
    {"Form2", "Menu", "Form1"},
    {"Form2", "Atras", "QUIRVEN"},
    {"Form2", "ADELANTE", "PRES2"},
    {"PRES2", "Menu", "Form1"},
    {"PRES2", "Atras", "Form2"},
    {"PRES2", "ADELANTE", "PROGRAMA_EVENTO"},
    {"PROGRAMA_EVENTO", "Menu", "Form1"},
    {"PROGRAMA_EVENTO", "Atras", "PRES2"},
    {"PROGRAMA_EVENTO", "ADELANTE", "PROGRAMA_EVENTO2"},
    {"PROGRAMA_EVENTO2", "Menu", "Form1"},
    {"PROGRAMA_EVENTO2", "Atras", "PROGRAMA_EVENTO"},
    {"PROGRAMA_EVENTO2", "ADELANTE", "PROGRAMA_EVENTO3"},
    {"PROGRAMA_EVENTO3", "Menu", "Form1"},
    {"PROGRAMA_EVENTO3", "Atras", "PROGRAMA_EVENTO2"},
    {"PROGRAMA_EVENTO3", "ADELANTE", "Form3"},
    {"QUIRVEN", "Menu", "Form1"},
    {"QUIRVEN", "Atras", "Form1"},
    {"QUIRVEN", "ADELANTE", "Form2"},
    {"Form5", "Menu", "Form1"},
    {"Form5", "Atras", "DOCS6"},
    {"Form5", "ADELANTE", "DirectorioZELT"},
    {"DirectorioZELT", "Menu", "Form1"},
    {"DirectorioZELT", "Atras", "Form5"},
    {"DirectorioZELT", "ADELANTE", "DIRFAC"},
    {"DIRFAC", "Menu", "Form1"},
    {"DIRFAC", "Atras", "DirectorioZELT"},
    {"DIRFAC", "ADELANTE", "DIRCOMISION"},
    {"DIRCOMISION", "Menu", "Form1"},
    {"DIRCOMISION", "Atras", "DIRFAC"},
    {"DIRCOMISION", "ADELANTE", "CREDITOS"},
    {"CREDITOS", "Menu", "Form1"},
    {"CREDITOS", "Atras", "DIRCOMISION"},
};

class MoviePageTarget : public MoviePageTest, public ::testing::WithParamInterface<Move> {};

TEST_P(MoviePageTarget, ClickOnButtonShowsItsTargetAtTheTop)
{
    const Move& row = GetParam();
    quirven::shell::Page& left = showAndPark(row.page);
    click(row.button);

    EXPECT_STREQ(current().name(), row.target);
    EXPECT_EQ(current().window()->topTwips(), 0);
    // The unload check applies only when the click put up another page object.
    if (&left != &current()) {
        EXPECT_FALSE(left.isLoaded());
    }
}

// Instances are named page_button, e.g. "Form2_ADELANTE".
INSTANTIATE_TEST_SUITE_P(Buttons, MoviePageTarget, ::testing::ValuesIn(Moves), [](const auto& tested) {
    return std::string(tested.param.page) + "_" + tested.param.button;
});

// The tour goes on by real clicks from page to page, each left page
// unloaded while its handler still runs.
TEST_F(MoviePageTest, ForwardButtonsWalkFromTheCoverIntoTheCatalogue)
{
    showAndPark("Form1");
    for (const char* next : {"QUIRVEN", "Form2", "PRES2", "PROGRAMA_EVENTO", "PROGRAMA_EVENTO2",
                             "PROGRAMA_EVENTO3", "Form3"}) {
        click("ADELANTE");
        // Stops the walk at the first wrong page, since later clicks would land on buttons of the
        // wrong page.
        ASSERT_STREQ(current().name(), next);
    }
}

TEST_F(MoviePageTest, BackButtonsWalkFromTheCreditsToTheCatalogue)
{
    showAndPark("CREDITOS");
    // The walk back passes DIRFAC and DirectorioZELT, then leaves the movie pages from Form5 for
    // DOCS6.
    for (const char* next : {"DIRCOMISION", "DIRFAC", "DirectorioZELT", "Form5", "DOCS6"}) {
        click("Atras");
        ASSERT_STREQ(current().name(), next);
    }
}

} // namespace
