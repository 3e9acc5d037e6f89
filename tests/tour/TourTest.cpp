// The whole tour, by real clicks: forward by ADELANTE from the cover to the
// credits, back by Atras, into the catalogue from the cover and from every
// index image, and home by every page's Menu.
#include "support/NavigatorTest.h"

#include "platform/PageWindow.h"
#include "shell/Page.h"

#include <QTest>

#include <map>
#include <span>
#include <string>

namespace quirven::testing {
namespace {

// Every page and the caption its window carries.
const std::map<std::string, QString> Captions = {
    {"Form1", QStringLiteral("Portada...")},
    {"QUIRVEN", QStringLiteral("Acerca de QUIRVEN")},
    {"Form2", QStringLiteral("Presentación...")},
    {"PRES2", QStringLiteral("Presentación")},
    {"PROGRAMA_EVENTO", QStringLiteral("Programa del evento")},
    {"PROGRAMA_EVENTO2", QStringLiteral("Programa del evento")},
    {"PROGRAMA_EVENTO3", QStringLiteral("Programa del evento")},
    {"Form3", QStringLiteral("Ponencias:")},
    {"MAGISTRALES", QStringLiteral("Ponencias magistrales")},
    {"Form4", QStringLiteral("Ponencias del eje temático número 1")},
    {"DOCs2", QStringLiteral("Ponencias del eje temático 2")},
    {"DOCS3", QStringLiteral("Ponencias del eje temático número 3")},
    {"DOCS3_2", QStringLiteral("Ponencias del eje temático número 3")},
    {"DOCS4", QStringLiteral("Ponencias del eje temático número 4")},
    {"DOCS4_2", QStringLiteral("Ponencias del eje temático número 4")},
    {"DOCS5", QStringLiteral("Ponencias del eje temático número 5")},
    {"DOCS6", QStringLiteral("Ponencias del eje temático número 6")},
    {"DOCS6_2", QStringLiteral("Ponencias del eje temático número 6")},
    {"Form5", QStringLiteral("Organismos participantes")},
    {"DirectorioZELT", QStringLiteral("Directorio de la Universidad Zeltoria")},
    {"DIRFAC", QStringLiteral("Directorio de la Orvena, ZELT")},
    {"DIRCOMISION", QStringLiteral("Directorio de la comisión organizadora del evento")},
    {"CREDITOS", QStringLiteral("Créditos")},
};

const char* const Forward[] = {
    "Form1", "QUIRVEN", "Form2", "PRES2", "PROGRAMA_EVENTO", "PROGRAMA_EVENTO2", "PROGRAMA_EVENTO3",
    "Form3", "MAGISTRALES", "Form4", "DOCs2", "DOCS3", "DOCS3_2", "DOCS4", "DOCS4_2", "DOCS5",
    "DOCS6", "DOCS6_2", "Form5", "DirectorioZELT", "DIRFAC", "DIRCOMISION", "CREDITOS",
};

// The sponsors page leads back to the first axis 6 page, so the way back
// skips DOCS6_2; the about page leads back to the cover.
const char* const Backward[] = {
    "CREDITOS", "DIRCOMISION", "DIRFAC", "DirectorioZELT", "Form5", "DOCS6", "DOCS5", "DOCS4_2",
    "DOCS4", "DOCS3_2", "DOCS3", "DOCs2", "Form4", "MAGISTRALES", "Form3", "PROGRAMA_EVENTO3",
    "PROGRAMA_EVENTO2", "PROGRAMA_EVENTO", "PRES2", "Form2", "QUIRVEN", "Form1",
};

// Right of every control on every page, above the navigation row.
constexpr QPoint BarePoints[] = {{1005, 20}, {1008, 30}};

class Tour : public NavigatorTest {
protected:
    void SetUp() override
    {
        NavigatorTest::SetUp();
        content.writeButtons();
    }

    void startOn(const char* page)
    {
        start(page);
        park();
    }

    // Qt drops a move to where the pointer already is: two points make sure
    // one move arrives.
    void park()
    {
        for (QPoint at : BarePoints)
            moveTo(at);
    }

    // A real click on a control of the page on screen; false, with the
    // reason recorded, when the page has no such control to click.
    bool press(const char* control)
    {
        QWidget* widget = current().control(control);
        if (!widget || !widget->isVisible()) {
            ADD_FAILURE() << current().name() << " shows no " << control;
            return false;
        }
        click(control);
        if (navigator().current()) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(current().window()));
        }
        return true;
    }

    // Checks that `page` is on screen with its caption. After a wrong move the
    // tour is put back on `page` directly, so that one missing button or
    // target still lets every later step be checked.
    void expectOn(const char* page)
    {
        const bool there = navigator().current() && current().name() == std::string(page);
        EXPECT_TRUE(there) << "on " << (navigator().current() ? current().name() : "no page")
                           << " instead of " << page;
        if (!there) {
            navigator().goTo(page);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(current().window()));
        }
        EXPECT_EQ(current().window()->windowTitle(), Captions.at(page));
    }

    void walk(const char* button, std::span<const char* const> pages)
    {
        expectOn(pages.front());
        for (std::size_t i = 1; i < pages.size(); ++i) {
            SCOPED_TRACE(std::string(pages[i - 1]) + " " + button + " to " + pages[i]);
            press(button);
            expectOn(pages[i]);
        }
    }
};

TEST_F(Tour, ForwardFromTheCoverToTheCredits)
{
    startOn("Form1");
    walk("ADELANTE", Forward);
    EXPECT_EQ(current().control("ADELANTE"), nullptr) << "the tour ends on the credits page";
}

TEST_F(Tour, BackFromTheCreditsToTheCover)
{
    startOn("CREDITOS");
    walk("Atras", Backward);
}

TEST_F(Tour, BackButtonsOffTheWayBack)
{
    const struct {
        const char* page;
        const char* target;
    } cases[] = {
        {"DOCS6_2", "DOCS6"},
        {"Form1", "Form1"},
    };
    startOn("Form1");
    for (const auto& hop : cases) {
        SCOPED_TRACE(std::string(hop.page) + " Atras");
        navigator().goTo(hop.page);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(current().window()));
        park();
        press("Atras");
        expectOn(hop.target);
    }
}

// Into the catalogue from the cover's B3 and from each index image, and home
// again by the Menu of the page reached.
TEST_F(Tour, IntoTheCatalogueFromTheCoverAndEveryIndexImage)
{
    const struct {
        const char* image;
        const char* page;
    } entries[] = {
        {"E1", "Form4"}, {"E2", "DOCs2"}, {"E3", "DOCS3"}, {"E4", "DOCS4"},
        {"E5", "DOCS5"}, {"E6", "DOCS6"}, {"Picture1", "MAGISTRALES"},
    };
    startOn("Form1");
    for (const auto& entry : entries) {
        SCOPED_TRACE(std::string("B3, then ") + entry.image);
        press("B3");
        expectOn("Form3");
        press(entry.image);
        expectOn(entry.page);
        press("Menu");
        expectOn("Form1");
    }
}

class MenuOfEveryPage : public Tour, public ::testing::WithParamInterface<const char*> {};

TEST_P(MenuOfEveryPage, LeadsToTheCover)
{
    startOn(GetParam());
    ASSERT_EQ(current().window()->windowTitle(), Captions.at(GetParam()));
    press("Menu");
    expectOn("Form1");
}

INSTANTIATE_TEST_SUITE_P(Tour, MenuOfEveryPage, ::testing::ValuesIn(Forward),
                         [](const auto& tested) { return std::string(tested.param); });

} // namespace
} // namespace quirven::testing
