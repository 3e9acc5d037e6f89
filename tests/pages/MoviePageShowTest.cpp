/*
 * For each movie page, checks the caption, the window's size and top in twips, and where the Menu,
 * Atras and ADELANTE buttons stand in the common row. It also checks the movie control's file,
 * loop flag, window mode and menu setting. One row of Members per page drives the parameterised
 * test.
 */
#include "MoviePageTest.h"

#include "movie/MovieControl.h"
#include "platform/PageWindow.h"
#include "platform/PictureBox.h"
#include "shell/Page.h"

#include <QRect>

using quirven::testing::MoviePageTest;

namespace {

// A page, its expected window title, the name of its movie control, that control's file path as
// built with backslashes, whether it has ADELANTE, and the loop flag expected.
struct Shown {
    const char* page;
    const char* caption;
    const char* movieControl;
    const char* moviePath;
    bool hasAdelante;
    bool loop;
};

// Failure messages name the row by its page alone.
void PrintTo(const Shown& row, std::ostream* out)
{
    *out << row.page;
}

// Every member stands the same size, at the top of the screen, with its
// buttons in the common row, whatever its layout gave.
const Shown Members[] = {
    {"Form2", "Presentación...", "P", "\\SWF\\PRESENTACION1.swf", true, false},
    {"PRES2", "Presentación", "P", "\\SWF\\PRESENTACION2.swf", true, false},
    {"PROGRAMA_EVENTO", "Programa del evento", "P", "\\SWF\\PROGRAMA1.swf", true, false},
    {"PROGRAMA_EVENTO2", "Programa del evento", "P", "\\SWF\\PROGRAMA2.swf", true, false},
    {"PROGRAMA_EVENTO3", "Programa del evento", "P", "\\SWF\\PROGRAMA3.swf", true, false},
    {"QUIRVEN", "Acerca de QUIRVEN", "PRES3", "\\SWF\\QUIRVEN.swf", true, false},
    {"Form5", "Organismos participantes", "PATROCIN", "\\SWF\\PATROCINADORES.swf", true, false},
    {"DirectorioZELT", "Directorio de la Universidad Zeltoria", "P", "\\SWF\\DIRZELT.swf", true, false},
    {"DIRFAC", "Directorio de la Orvena, ZELT", "P", "\\SWF\\DIRFAC.swf", true, false},
    {"DIRCOMISION", "Directorio de la comisión organizadora del evento", "P", "\\SWF\\DIR_COMISION2.swf", true,
     false},
    {"CREDITOS", "Créditos", "P", "\\SWF\\CREDITOS.swf", false, false},
};

class MoviePageShow : public MoviePageTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(MoviePageShow, StandsAtPageSizeWithItsMovieBeneathTheButtonRow)
{
    const Shown& row = GetParam();
    quirven::shell::Page& page = showAndPark(row.page);
    quirven::platform::PageWindow* window = page.window();

    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.caption));
    // Every page is 15285 x 10965 twips, whatever its layout gave.
    EXPECT_EQ(window->widthTwips(), 15285);
    EXPECT_EQ(window->heightTwips(), 10965);
    EXPECT_EQ(window->topTwips(), 0);

    ASSERT_NE(page.picture("Menu"), nullptr);
    ASSERT_NE(page.picture("Atras"), nullptr);
    // The buttons are 41 pixels square and 48 apart along the row at y 624: x 800, 848 and 896.
    EXPECT_EQ(page.picture("Menu")->geometry(), QRect(800, 624, 41, 41));
    EXPECT_EQ(page.picture("Atras")->geometry(), QRect(848, 624, 41, 41));
    if (row.hasAdelante) {
        ASSERT_NE(page.picture("ADELANTE"), nullptr);
        EXPECT_EQ(page.picture("ADELANTE")->geometry(), QRect(896, 624, 41, 41));
    } else {
        // CREDITOS has no ADELANTE at all: no control of that name, not only no picture.
        EXPECT_EQ(page.control("ADELANTE"), nullptr);
    }

    quirven::movie::MovieControl* movie = page.movie(row.movieControl);
    ASSERT_NE(movie, nullptr);
    // The path is the content root joined to the row's backslashed path, unresolved, e.g. root +
    // "\SWF\CREDITOS.swf".
    EXPECT_EQ(movie->movie(), content.root() + QString::fromUtf8(row.moviePath));
    EXPECT_EQ(movie->loop(), row.loop);
    // Each row asks for loop off, window mode Window and the menu off.
    EXPECT_EQ(movie->settings().windowMode, quirven::movie::WindowMode::Window);
    EXPECT_FALSE(movie->settings().menu);
}

// Each instance is named after its page.
INSTANTIATE_TEST_SUITE_P(Members, MoviePageShow, ::testing::ValuesIn(Members),
                         [](const auto& tested) { return std::string(tested.param.page); });

} // namespace
