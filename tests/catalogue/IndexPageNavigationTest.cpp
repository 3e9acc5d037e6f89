// The index page's Load and every click target, by real clicks.
#include "IndexPageFixture.h"

#include "movie/MovieControl.h"
#include "platform/ContentPath.h"

namespace quirven::testing::index {
namespace {

TEST_F(IndexPageTest, LoadSetsTheTitleMovieAndThePageSize)
{
    shell::Page& page = current();
    EXPECT_EQ(page.window()->windowTitle(), QStringLiteral("Ponencias:"));
    EXPECT_EQ(page.movie("TITULO")->movie(),
              platform::AppFolder() + QStringLiteral("\\SWF\\TITULO_EJES_TEMATICOS.swf"));
    // Load leaves the window at a top of 0 twips and at PageWidth x PageHeight.
    EXPECT_EQ(page.window()->topTwips(), 0);
    EXPECT_EQ(page.window()->widthTwips(), shell::PageWidth);
    EXPECT_EQ(page.window()->heightTwips(), shell::PageHeight);
}

// Bare page separates every image from its neighbours, so a move from one
// image towards another can always reset them.
TEST_F(IndexPageTest, NoTwoImagesTouch)
{
    for (const Emblem& a : Emblems) {
        for (const Emblem& b : Emblems) {
            // Skips a control paired with itself and the reversed order of each pair, so each pair
            // of images is checked once.
            if (qstrcmp(a.control, b.control) >= 0)
                continue;
            SCOPED_TRACE(std::string(a.control) + " and " + b.control);
            const QRect ra = current().control(a.control)->geometry();
            const QRect rb = current().control(b.control)->geometry();
            // Growing one rectangle by a pixel on each side makes edges that merely touch count as
            // overlap, so at least one pixel of bare page must lie between any two images.
            EXPECT_FALSE(ra.adjusted(-1, -1, 1, 1).intersects(rb));
        }
    }
}

struct ClickTarget {
    const char* control;
    const char* page;
};

// Picture1 and ADELANTE both lead to MAGISTRALES.
const ClickTarget ClickTargets[] = {
    {"E1", "Form4"},       {"E2", "DOCs2"},       {"E3", "DOCS3"},
    {"E4", "DOCS4"},       {"E5", "DOCS5"},       {"E6", "DOCS6"},
    {"Picture1", "MAGISTRALES"}, {"ADELANTE", "MAGISTRALES"},
    {"Atras", "PROGRAMA_EVENTO3"}, {"Menu", "Form1"},
};

class IndexClick : public IndexPageTest, public ::testing::WithParamInterface<ClickTarget> {};

TEST_P(IndexClick, LeadsToItsPage)
{
    shell::Page& index = current();
    click(GetParam().control);

    EXPECT_EQ(current().name(), std::string(GetParam().page));
    // The index is unloaded once it has been left.
    EXPECT_FALSE(index.isLoaded());
    EXPECT_EQ(current().window()->topTwips(), 0);
}

INSTANTIATE_TEST_SUITE_P(Index, IndexClick, ::testing::ValuesIn(ClickTargets),
                         [](const auto& tested) { return std::string(tested.param.control); });

} // namespace
} // namespace quirven::testing::index
