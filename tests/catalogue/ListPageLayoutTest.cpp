/*
 * Checks each list page as loaded: window caption and size, the places of the three navigation
 * buttons, and every title's caption, geometry, font, colour, cursor and document path. It also
 * checks the static emblem and optional part caption, the background, the window icon and where
 * each button leads. Expectations come per page from the fixture's expected() and titles().
 * tableEntry reaches into the page's paper list to check the path a title opens.
 */
#include "catalogue/ListPageFixture.h"

#include "catalogue/PaperListPage.h"
#include "layouts/StoredPictures.h"
#include "movie/PixelDifference.h"
#include "platform/PictureBox.h"
#include "shell/ControlFactory.h"

#include <QFontInfo>
#include <QIcon>
#include <QImage>

namespace quirven::testing::lists {
namespace {

using ListPageLayout = ListPageTest;

// Searches the page's paper list linearly by control name and returns null when the name is
// absent. The page must really be a PaperListPage, because the static_cast does not check.
const layouts::PaperTitle* tableEntry(shell::Page& page, const char* control)
{
    for (const layouts::PaperTitle& title : static_cast<catalogue::PaperListPage&>(page).paperList().titles) {
        if (std::strcmp(title.control, control) == 0)
            return &title;
    }
    return nullptr;
}

TEST_P(ListPageLayout, WindowAndButtonsAfterLoad)
{
    EXPECT_EQ(current().window()->windowTitle(), QString::fromUtf8(expected().caption));
    EXPECT_EQ(current().window()->widthTwips(), 15285);
    EXPECT_EQ(current().window()->heightTwips(), 10965);

    const struct {
        const char* button;
        QPoint place;
    } buttons[] = {{"Menu", expected().menu}, {"Atras", expected().atras}, {"ADELANTE", expected().adelante}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.button);
        // Asserting before dereferencing ends the test on a missing button instead of reaching a
        // null pointer.
        ASSERT_NE(current().picture(button.button), nullptr);
        EXPECT_EQ(current().picture(button.button)->geometry(), QRect(button.place, QSize(41, 41)));
    }
}

TEST_P(ListPageLayout, EveryTitleAsPublished)
{
    int shownTitles = 0;
    // Counting every DOC-named label on the window catches titles shown beyond those expected,
    // which the per-title loop below would miss.
    for (QObject* child : current().window()->children()) {
        if (qobject_cast<platform::Label*>(child) && child->objectName().startsWith(QLatin1String("DOC")))
            ++shownTitles;
    }
    EXPECT_EQ(shownTitles, expected().titles);

    for (const ExpectedTitle& title : titles()) {
        SCOPED_TRACE(title.control);
        platform::Label* shown = label(title.control);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->caption().toStdString(), title.caption);
        EXPECT_EQ(shown->geometry(), pixels(expected().titleLeft, title.top, title.width, title.height));
        // Points become pixels at 96 per 72, so a 12-point title must be 16 px.
        EXPECT_EQ(shown->font().pixelSize(), qRound(expected().titlePoints * 96 / 72));
        EXPECT_TRUE(shown->font().bold());
        EXPECT_EQ(shown->foreColor(), Title);
        EXPECT_EQ(shown->cursor().shape(), Qt::BitmapCursor);

        // Besides what is shown, the page's own table must map the control to the expected
        // document path.
        const layouts::PaperTitle* entry = tableEntry(current(), title.control);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(catalogue::documentPath(*entry).toStdString(), title.path);
    }
}

// The emblem and the part caption never react, yet only the caption shows
// the hand; DOCS3_2 alone shows the arrow over its buttons.
TEST_P(ListPageLayout, StaticControlsAndPointers)
{
    platform::PictureBox* emblem = current().picture("E1");
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(emblem->picture().isNull());

    platform::Label* part = label("Label2");
    if (expected().partCaption) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->caption().toStdString(), expected().partCaption);
        EXPECT_EQ(part->geometry(), pixels(7560, 1560, 2925, 615));
        EXPECT_EQ(part->foreColor(), Title);
        EXPECT_EQ(part->cursor().shape(), Qt::BitmapCursor);
    } else {
        EXPECT_EQ(part, nullptr);
    }

    // Pages with a hand over their buttons expect the bitmap cursor there; other pages expect the
    // arrow.
    const Qt::CursorShape buttonPointer = expected().handOverButtons ? Qt::BitmapCursor : Qt::ArrowCursor;
    for (const char* button : {"Menu", "Atras", "ADELANTE"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(current().picture(button)->cursor().shape(), buttonPointer);
    }
}

TEST_P(ListPageLayout, BackgroundAndIcon)
{
    const QImage shown = current().window()->grab().toImage();
    const QImage background = layouts::storedPicture("catalogue-background");
    // Bare page away from every control.
    const QPoint probe(150, 600);
    // Pages without a background must show plain white at the probe.
    const QColor expectedColour = expected().background ? background.pixelColor(probe) : QColor(Qt::white);
    EXPECT_EQ(shown.pixelColor(probe), expectedColour);

    // The icon comes back from a pixmap premultiplied, rounded by whichever
    // of Qt's code paths suits the processor: a level a channel is allowed.
    const QImage icon = current().window()->windowIcon().pixmap(QSize(32, 32)).toImage();
    // The stored picture that the icon is compared against depends on the page's handOverButtons
    // flag.
    const QImage wanted = layouts::storedPicture(expected().handOverButtons ? "icon" : "hand-cursor");
    ASSERT_EQ(icon.size(), wanted.size());
    // Converting to premultiplied ARGB32 puts the icon in one fixed format before the tolerant
    // pixel count.
    EXPECT_EQ(movie::test::differingPixels(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied), wanted, 1), 0);
}

TEST_P(ListPageLayout, NavigationButtonsLeadToTheirPages)
{
    content.writeButtons();
    const struct {
        const char* button;
        const char* target;
    } moves[] = {{"Menu", expected().menuTarget},
                 {"Atras", expected().atrasTarget},
                 {"ADELANTE", expected().adelanteTarget}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.button);
        // A click leaves the list page, so each later button needs a return first; no return is
        // made when the previous target was the page itself.
        if (std::strcmp(current().name(), expected().page) != 0)
            goTo(expected().page);
        click(move.button);
        EXPECT_STREQ(current().name(), move.target);
    }
}

INSTANTIATE_TEST_SUITE_P(TenPages, ListPageLayout, ::testing::ValuesIn(ExpectedPages), pageName);

} // namespace
} // namespace quirven::testing::lists
