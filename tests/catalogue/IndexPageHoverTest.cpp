// The seven hover pairs of the index page, driven through Qt's hit-testing.
#include "IndexPageFixture.h"

#include "make-content/ButtonImages.h"

#include <QColor>

namespace quirven::testing::index {
namespace {

class IndexHoverPair : public IndexPageTest, public ::testing::WithParamInterface<Emblem> {};

TEST_P(IndexHoverPair, MoveOverImageShowsHoverFileAndLeavesTheOthers)
{
    const Emblem& emblem = GetParam();
    // If the two files held the same image, the hover check below could not tell a hover from no
    // change at all.
    ASSERT_NE(file(emblem.normal), file(emblem.hover));

    moveOver(emblem.control);

    EXPECT_EQ(shown(emblem.control), file(emblem.hover));
    // Only the image moved over may change; every other image must still show its normal file.
    for (const Emblem& other : Emblems) {
        if (qstrcmp(other.control, emblem.control) == 0)
            continue;
        SCOPED_TRACE(other.control);
        EXPECT_EQ(shown(other.control), file(other.normal));
    }

    // The move goes to OtherBarePage rather than BarePage because the fixture left the pointer on
    // BarePage, and Qt drops a move to where the pointer already is.
    moveTo(OtherBarePage);
    EXPECT_EQ(shown(emblem.control), file(emblem.normal));
}

INSTANTIATE_TEST_SUITE_P(Index, IndexHoverPair, ::testing::ValuesIn(Emblems), emblemName);

TEST_F(IndexPageTest, EveryMoveOverAnImageReadsItsHoverFileAgain)
{
    const QPoint inside = centreOf("E4");
    moveTo(inside);
    ASSERT_EQ(shown("E4"), file("Botones/EJE4B.bmp"));

    // The hover file is rewritten on disk while E4 is already lit, as a plain 177 x 186 image in
    // one colour.
    ASSERT_TRUE(content::writePlainBmp(content.path("Botones/EJE4B.bmp"), {177, 186}, QColor(10, 20, 30)));
    // A second move a few pixels further inside the same image must read the file again, so the
    // new colour can only show if the file is not cached.
    moveTo(inside + QPoint(3, 2));

    EXPECT_EQ(shown("E4"), file("Botones/EJE4B.bmp"));
    EXPECT_EQ(shown("E4").pixelColor(5, 5), QColor(10, 20, 30));
}

// No move lands on bare page between the three images, so nothing resets them: all three stay lit,
// and an image never visited keeps its normal file.
TEST_F(IndexPageTest, MovingStraightFromImageToImageLeavesBothLit)
{
    moveOver("E1");
    moveOver("Picture1");
    moveOver("E2");

    EXPECT_EQ(shown("E1"), file("Botones/EJE1B.bmp"));
    EXPECT_EQ(shown("Picture1"), file("Botones/MAGISTRALES2.bmp"));
    EXPECT_EQ(shown("E2"), file("Botones/EJE2B.bmp"));
    EXPECT_EQ(shown("E3"), file("Botones/EJE3A.bmp"));
}

// The navigation buttons and the title movie handle no MouseMove: a move onto
// them is not a move over the bare page.
TEST_F(IndexPageTest, ControlsWithoutMouseMoveKeepTheHoverImage)
{
    for (const char* control : {"TITULO", "Menu", "Atras", "ADELANTE"}) {
        SCOPED_TRACE(control);
        moveOver("E6");
        ASSERT_EQ(shown("E6"), file("Botones/EJE6B.bmp"));
        moveOver(control);
        EXPECT_EQ(shown("E6"), file("Botones/EJE6B.bmp"));
        // Each round ends on bare page so that E6 is back to normal before the next control is
        // tried.
        moveTo(BarePage);
    }
}

// The narrowest strips of bare page between the images still reset them.
TEST_F(IndexPageTest, GapsBetweenImagesAreBarePage)
{
    // Each gap point takes its x from the lower image's centre and its y halfway down the strip: a
    // bottom at 100 and a top at 110 give 105.
    const QRect e1 = current().control("E1")->geometry();
    const QRect keynote = current().control("Picture1")->geometry();
    const QRect e2 = current().control("E2")->geometry();
    const QRect e3 = current().control("E3")->geometry();
    const struct {
        const char* where;
        QPoint at;
    } gaps[] = {
        {"between E1 and Picture1", {keynote.center().x(), (e1.bottom() + keynote.top()) / 2}},
        {"between E2 and E3", {e2.center().x(), (e2.bottom() + e3.top()) / 2}},
    };
    for (const auto& gap : gaps) {
        SCOPED_TRACE(gap.where);
        // The point must hit no child control, so the move reaches the window itself and counts as
        // bare page.
        ASSERT_EQ(current().window()->childAt(gap.at), nullptr);
        moveOver("E1");
        moveOver("Picture1");
        moveTo(gap.at);
        EXPECT_EQ(shown("E1"), file("Botones/EJE1A.bmp"));
        EXPECT_EQ(shown("Picture1"), file("Botones/MAGISTRALES.bmp"));
    }
}

// A point where the page shows the circle's green, away from every control.
QPoint pointOnCircle(QWidget& window)
{
    // Scans the rendered window in a 40 x 40 pixel square for pure green that no control covers.
    const QImage page = window.grab().toImage();
    for (int y = 380; y < 420; ++y) {
        for (int x = 270; x < 310; ++x) {
            if (page.pixelColor(x, y) == QColor(0, 255, 0) && !window.childAt(x, y))
                return {x, y};
        }
    }
    // Returns (-1, -1) when no such pixel turns up, which the test asserts against.
    return {-1, -1};
}

TEST_F(IndexPageTest, MoveOverTheDashedCircleResetsTheImages)
{
    const QPoint onCircle = pointOnCircle(*current().window());
    ASSERT_NE(onCircle, QPoint(-1, -1)) << "no green circle drawn left of the keynote image";

    moveOver("E5");
    moveOver("E6");
    moveTo(onCircle);

    EXPECT_EQ(shown("E5"), file("Botones/EJE5A.bmp"));
    EXPECT_EQ(shown("E6"), file("Botones/EJE6A.bmp"));
}

} // namespace
} // namespace quirven::testing::index
