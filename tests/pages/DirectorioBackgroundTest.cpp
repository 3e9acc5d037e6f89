#include "MoviePageTest.h"

#include "layouts/StoredPictures.h"
#include "movie/MovieControl.h"
#include "platform/PageWindow.h"
#include "shell/Page.h"

#include <QImage>
#include <QPixmap>

using quirven::testing::MoviePageTest;

namespace {

// The university's directory has a picture of its own beneath the movie;
// with the movie out of the way the page shows it unscaled from the top
// left corner, and white beyond it.
TEST_F(MoviePageTest, DirectorioZeltDrawsItsOwnBackgroundBeneathTheMovie)
{
    quirven::shell::Page& page = showAndPark("DirectorioZELT");
    page.movie("P")->hide();
    const QImage drawn = page.window()->grab().toImage();
    const QImage& background = quirven::layouts::storedPicture("directorio-background");
    ASSERT_EQ(background.size(), QSize(1000, 698));

    for (const QPoint at : {QPoint(0, 0), QPoint(500, 349), QPoint(120, 650), QPoint(999, 697)}) {
        SCOPED_TRACE(at.x());
        EXPECT_EQ(drawn.pixelColor(at), background.pixelColor(at));
    }
    EXPECT_EQ(drawn.pixelColor(1005, 300), QColor(Qt::white));
}

} // namespace
