/*
 * Checks when list titles take and lose the hover colour. A title keeps the colour until the
 * pointer reaches bare page, so moving straight between titles colours both, while other controls
 * change nothing and leaving the page clears every colour. A separate fixture covers the keynote
 * frame on MAGISTRALES.
 */
#include "catalogue/ListPageFixture.h"


namespace quirven::testing::lists {
namespace {

using Names = std::vector<std::string>;
using ListPageHover = ListPageTest;

TEST_P(ListPageHover, TitleUnderThePointerAloneTurnsHoverColour)
{
    for (const ExpectedTitle& title : titles()) {
        SCOPED_TRACE(title.control);
        // Moving to bare page first clears the title visited before; without it, that title would
        // still be in hover colour.
        moveTo(BarePage);
        moveOver(title.control);
        EXPECT_EQ(titlesIn(Hover), Names{title.control});
    }
}

TEST_P(ListPageHover, GapBelowEachTitleIsBarePage)
{
    const auto list = titles();
    // The test i + 1 < size keeps the loop empty, rather than underflowing, for a page with fewer
    // than two titles.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        SCOPED_TRACE(list[i].control);
        // Both neighbours are coloured first, so the check shows that the gap clears every hovered
        // title, not only the last one.
        moveOver(list[i].control);
        moveOver(list[i + 1].control);
        moveTo(gapBelow(list[i].control));
        EXPECT_EQ(titlesIn(Hover), Names{});
    }
}

// Without a move over bare page in between, the title left keeps its colour.
using ListPageTitlePairs = ListPageTest;

TEST_P(ListPageTitlePairs, PassingStraightToTheNextTitleLeavesBothInHover)
{
    const auto list = titles();
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        SCOPED_TRACE(list[i].control);
        moveTo(BarePage);
        moveOver(list[i].control);
        moveOver(list[i + 1].control);
        EXPECT_EQ(titlesIn(Hover), (Names{list[i].control, list[i + 1].control}));
    }
    // After the loop the last pair is still coloured; one move to bare page must bring every title
    // back to the title colour.
    moveTo(BarePage);
    EXPECT_EQ(titlesIn(Title).size(), list.size());
}

// Pages with at most one title have no pair to pass between, so they are left out of
// ListPageTitlePairs.
std::vector<ExpectedPage> pagesWithSeveralTitles()
{
    std::vector<ExpectedPage> pages;
    for (const ExpectedPage& page : ExpectedPages) {
        if (page.titles > 1)
            pages.push_back(page);
    }
    return pages;
}

INSTANTIATE_TEST_SUITE_P(NinePages, ListPageTitlePairs, ::testing::ValuesIn(pagesWithSeveralTitles()), pageName);

TEST_P(ListPageHover, EmblemPartCaptionAndButtonsChangeNoColour)
{
    // With the first title coloured, each other control must neither clear that colour nor colour
    // anything else.
    const char* first = titles().front().control;
    moveOver(first);
    std::vector<const char*> others{"E1", "Menu", "Atras", "ADELANTE"};
    if (expected().partCaption)
        others.push_back("Label2");
    for (const char* control : others) {
        SCOPED_TRACE(control);
        moveOver(control);
        EXPECT_EQ(titlesIn(Hover), Names{first});
    }
}

TEST_P(ListPageHover, ColoursDoNotOutliveTheVisit)
{
    for (const ExpectedTitle& title : titles())
        moveOver(title.control);
    content.writeButtons();
    goTo("Form1");
    goTo(expected().page);
    EXPECT_EQ(titlesIn(Hover), Names{});
}

INSTANTIATE_TEST_SUITE_P(TenPages, ListPageHover, ::testing::ValuesIn(ExpectedPages), pageName);

// The keynote frame is drawn on the page: its outline and the margins inside
// it are bare page.
class KeynoteFrame : public NavigatorTest {
protected:
    void SetUp() override
    {
        NavigatorTest::SetUp();
        start("MAGISTRALES");
        moveTo(BarePage);
    }
};

TEST_F(KeynoteFrame, OutlineAndInnerMarginResetTheTitles)
{
    const QRect frame = pixels(3840, 3240, 10095, 3975);
    const QPoint onTheOutline(frame.left(), frame.center().y());
    const QPoint insideAboveFirstTitle(frame.center().x(), frame.top() + 8);
    for (QPoint point : {onTheOutline, insideAboveFirstTitle}) {
        SCOPED_TRACE(::testing::Message() << point.x() << "," << point.y());
        // Two titles are coloured before each point, so each point must reset both of them.
        moveOver("DOC5");
        moveOver("DOC2");
        moveTo(point);
        EXPECT_EQ(current().label("DOC5")->foreColor(), Title);
        EXPECT_EQ(current().label("DOC2")->foreColor(), Title);
    }
}

} // namespace
} // namespace quirven::testing::lists
