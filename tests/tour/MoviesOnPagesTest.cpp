// The sample movies as a user sees them on the pages: drawn in the movie
// control's rectangle, the cover's background showing round the logo.
#include "support/NavigatorTest.h"

#include "layouts/StoredPictures.h"
#include "make-content/SampleMovies.h"
#include "movie/MovieControl.h"
#include "platform/PageWindow.h"

#include <QImage>

namespace quirven::testing {
namespace {

// Each test gets the sample buttons and the sample movies written into the content folder before
// any page starts.
class MoviesOnPages : public NavigatorTest {
protected:
    void SetUp() override
    {
        NavigatorTest::SetUp();
        content.writeButtons();
        content::writeSampleMovies(content.root());
    }

    QImage screenshot() { return current().window()->grab().toImage(); }

    // Compares every fourth pixel in each direction, both edges included: an area 9 pixels wide
    // samples columns 0, 4 and 8, the 9 / 4 + 1 = 3 per row the cover test counts.
    static int pixelsUnlike(const QImage& shot, const QImage& other, QRect area)
    {
        int unlike = 0;
        for (int y = area.top(); y <= area.bottom(); y += 4)
            for (int x = area.left(); x <= area.right(); x += 4)
                unlike += shot.pixel(x, y) != other.pixel(x, y);
        return unlike;
    }
};

TEST_F(MoviesOnPages, TheCoversLogoDrawsOverTheBackgroundPicture)
{
    start("Form1");
    const auto* logo = current().movie("punto_logo");
    ASSERT_TRUE(logo->hasMovie());
    const QImage shot = screenshot();
    const QImage& background = layouts::storedPicture("cover-background");
    const QRect box = logo->geometry().intersected(QRect(0, 0, 540, 560)); // left of the buttons

    // samples is the number of grid points pixelsUnlike visits; more than a twentieth differing
    // means the logo drew, and fewer than nine tenths means the background still shows around it.
    const int samples = (box.width() / 4 + 1) * (box.height() / 4 + 1);
    const int drawn = pixelsUnlike(shot, background, box);
    EXPECT_GT(drawn, samples / 20) << "the logo draws something";
    EXPECT_LT(drawn, samples * 9 / 10) << "and the page shows through the rest";
}

TEST_F(MoviesOnPages, AMoviePageFillsTheControlWithItsMovie)
{
    start("QUIRVEN");
    const auto* movie = current().movie("PRES3");
    ASSERT_TRUE(movie->hasMovie());
    // The stage has the control's proportions: ShowAll fills it exactly.
    EXPECT_EQ(movie->stageRect().toRect(), QRect(QPoint(0, 0), movie->size()));

    const QImage shot = screenshot();
    // Two pixels in from the control's bottom-left corner, inside the control, so a movie that did
    // not fill its rectangle would leave white page there.
    const QRgb corner = shot.pixel(movie->geometry().bottomLeft() + QPoint(2, -2));
    EXPECT_NE(corner, qRgb(255, 255, 255)) << "the movie's background fills its rectangle";
    EXPECT_EQ(shot.pixel(movie->geometry().right() + 5, 300), qRgb(255, 255, 255)) << "beyond it, white page";
}

TEST_F(MoviesOnPages, TheIndexTitlePlaysInItsBand)
{
    start("Form3");
    const auto* title = current().movie("TITULO");
    ASSERT_TRUE(title->hasMovie());
    const QImage shot = screenshot();
    const QImage& background = layouts::storedPicture("catalogue-background");
    // The right column and bottom 20 rows are cut from the band, and more than 10 of the sampled
    // pixels must differ from the catalogue background.
    EXPECT_GT(pixelsUnlike(shot, background, title->geometry().adjusted(0, 0, -1, -20)), 10);
}

} // namespace
} // namespace quirven::testing
