// The pages on whatever screens the suite is run with (see the configs beside
// this file): screens too small or too scaled for a page at full size, and two
// screens of different scales.
#include "support/NavigatorTest.h"

#include "layouts/LayoutTypes.h"
#include "platform/Label.h"
#include "platform/PageWindow.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "shell/ControlFactory.h"
#include "shell/Page.h"
#include "make-content/SampleMovies.h"
#include "movie/MovieControl.h"
#include "movie/MovieRenderer.h"
#include "movie/format/Reader.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <set>
#include <string>

namespace quirven::testing {
namespace {

class ScreenFit : public NavigatorTest {
protected:
    void SetUp() override
    {
        NavigatorTest::SetUp();
        content.writeButtons();
    }

    platform::PageWindow& window() { return *current().window(); }

    // A point of the page as laid out, where the page shows it.
    QPoint shown(QPoint layout) { return {window().scale().shown(layout.x()), window().scale().shown(layout.y())}; }

    // Every page, as the cover leads to them.
    std::vector<std::string> everyPage()
    {
        std::vector<std::string> pages{"Form1"};
        std::set<std::string> seen(pages.begin(), pages.end());
        for (std::size_t next = 0; next < pages.size(); ++next)
            for (const char* target : navigator().targetsOf(pages[next].c_str()))
                if (seen.insert(target).second)
                    pages.push_back(target);
        return pages;
    }

    // How far, on average per channel, the window as shown under a picture
    // box is from the box's picture shrunk to the box's shown size (in the
    // screen's device pixels). Shrunk by another filter than the painter's, a
    // picture with sharp edges stays some ten levels away; drawn two pixels
    // off, or unshrunk, it is thirteen or more.
    static constexpr double CloseToItsPicture = 12.0;
    double distanceFromItsPicture(const char* control)
    {
        const platform::PictureBox& box = *current().picture(control);
        const QImage screen = window().grab(box.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        const double toDevice = window().scale().factor() * window().devicePixelRatio();
        const QSize pictureOnScreen(int(std::lround(box.picture().width() * toDevice)),
                                    int(std::lround(box.picture().height() * toDevice)));
        const QImage picture = box.picture()
                                   .scaled(pictureOnScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
        const int width = std::min(screen.width(), picture.width()) - 1;
        const int height = std::min(screen.height(), picture.height()) - 1;
        double sum = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb a = screen.pixel(x, y), b = picture.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        return sum / (3.0 * width * height);
    }
};

TEST_F(ScreenFit, EveryPageLiesWhollyOnItsScreenAndAsLargeAsItFits)
{
    start("Form1");
    for (const std::string& name : everyPage()) {
        SCOPED_TRACE(name);
        navigator().goTo(name.c_str());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        const QRect area = window().screen()->availableGeometry();
        const QRect outer = window().frameGeometry();
        EXPECT_TRUE(area.contains(outer)) << "window " << outer.x() << "," << outer.y() << " " << outer.width()
                                          << "x" << outer.height();

        const QSize fullSize(window().widthTwips() / 15, window().heightTwips() / 15);
        if (fullSize.width() <= area.width() && fullSize.height() <= area.height()) {
            EXPECT_EQ(window().scale().factor(), 1.0);
        } else {
            EXPECT_LT(window().scale().factor(), 1.0);
            // No smaller than it must be: it meets the edges on one side.
            EXPECT_TRUE(area.width() - outer.width() <= 1 || area.height() - outer.height() <= 1);
        }

        // Everything inside the page as laid out is inside the window shown.
        const QRect layoutClient(QPoint(0, 0), window().size() / window().scale().factor());
        for (QWidget* control : window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (layoutClient.adjusted(-1, -1, 1, 1).contains(window().layoutPlaceOf(*control))) {
                EXPECT_TRUE(window().rect().contains(control->geometry())) << control->objectName().toStdString();
            }
        }
    }
}

TEST_F(ScreenFit, HoversAndClicksLandWhereTheControlsAreDrawn)
{
    start("Form1");
    moveTo(shown({700, 40}));  // bare page
    moveOver("B3");
    EXPECT_EQ(current().picture("B3")->picture(), *platform::LoadPicture(content.path("Botones/B2.bmp")));
    EXPECT_LT(distanceFromItsPicture("B3"), CloseToItsPicture);

    click("ADELANTE");
    ASSERT_STREQ(current().name(), "QUIRVEN");

    // A paper list, whose Load moves its buttons to the navigation row, and
    // its lowest title.
    navigator().goTo("DOCs2");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    EXPECT_LT(distanceFromItsPicture("Menu"), CloseToItsPicture);
    const platform::Label* lowest = nullptr;
    for (const platform::Label* label : window().findChildren<platform::Label*>())
        if (label->foreColor() == shell::toColor(layouts::TitleColour) &&
            (!lowest || label->geometry().bottom() > lowest->geometry().bottom()))
            lowest = label;
    ASSERT_NE(lowest, nullptr);
    moveTo(lowest->geometry().center());
    EXPECT_EQ(lowest->foreColor(), shell::toColor(layouts::TitleHoverColour));
    click("Menu");
    EXPECT_STREQ(current().name(), "Form1");
}

// On a scaled desktop the movie is drawn in the screen's own pixels: what
// the page shows is the frame drawn at that size, not one drawn at the
// control's size and enlarged afterwards.
TEST_F(ScreenFit, AMovieIsDrawnInTheScreensOwnPixels)
{
    content::writeSampleMovies(content.root());
    start("QUIRVEN");
    movie::MovieControl& control = *current().movie("PRES3");
    ASSERT_TRUE(control.hasMovie());
    control.pause();
    const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    const auto model = movie::loadMovieFile(content.path("SWF/QUIRVEN.swf"));
    ASSERT_NE(model, nullptr);
    movie::MoviePlayer player(model, false);
    for (int frame = 1; frame < control.currentFrame(); ++frame)
        player.advance();
    const double pixelRatio = control.devicePixelRatioF();
    const QRectF stage = control.stageRect();
    const double scale = pixelRatio * stage.width() * movie::StageTwipsPerPixel / model->stage.width();
    QImage drawn(shown.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(model->background.toQColor());
    movie::MovieRenderer renderer(model);
    renderer.render(player, drawn,
                    movie::MovieRenderer::stageTransform(*model, scale) *
                        QTransform::fromTranslate(pixelRatio * stage.x(), pixelRatio * stage.y()));

    ASSERT_EQ(shown.size(), (QSizeF(control.size()) * pixelRatio).toSize());
    int unlike = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = drawn.pixel(x, y);
            unlike += std::abs(qRed(a) - qRed(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1 ||
                      std::abs(qBlue(a) - qBlue(b)) > 1;
        }
    EXPECT_EQ(unlike, 0) << "of " << shown.width() * shown.height() << " pixels";
}

// Run on two screens of different scales, with window frames.
using TwoScreens = ScreenFit;

TEST_F(TwoScreens, APlacedWindowStaysOnTheScreenTheUserTakesItTo)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_NE(screens[0]->devicePixelRatio(), screens[1]->devicePixelRatio());
    start("Form1");

    // Placed on the first screen: centred, its top edge at the top.
    const QRect first = screens[0]->availableGeometry();
    EXPECT_LE(std::abs(window().frameGeometry().center().x() - first.center().x()), 1);
    EXPECT_EQ(window().frameGeometry().top(), first.top());
    const QMargins frameOnFirst = window().windowHandle()->frameMargins();

    // The user takes it to the second screen, as the window manager moves it.
    const QPoint dropped = screens[1]->availableGeometry().topLeft() + QPoint(40, 30);
    window().move(dropped);
    QCoreApplication::processEvents();
    ASSERT_EQ(window().screen(), screens[1]);
    ASSERT_NE(window().windowHandle()->frameMargins(), frameOnFirst) << "the frame should change with the scale";
    // The user works in another window for a while and comes back: the
    // window system moves and activates the page again.
    QWidget elsewhere;
    elsewhere.setGeometry(QRect(screens[0]->availableGeometry().topLeft(), QSize(50, 50)));
    elsewhere.show();
    elsewhere.activateWindow();
    QCoreApplication::processEvents();
    window().activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window().isActiveWindow());

    // Within the pixel that a frame of two device pixels rounds to at 1.5.
    EXPECT_LE((window().frameGeometry().topLeft() - dropped).manhattanLength(), 2);
    // Too tall for the second screen at full size, it is fitted to it there.
    EXPECT_LT(window().scale().factor(), 1.0);
    moveOver("B3");
    EXPECT_EQ(current().picture("B3")->picture(), *platform::LoadPicture(content.path("Botones/B2.bmp")));

    // The next page opens on the screen the user chose, placed there.
    click("ADELANTE");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    const QRect second = screens[1]->availableGeometry();
    EXPECT_EQ(window().screen(), screens[1]);
    EXPECT_LE(std::abs(window().frameGeometry().center().x() - second.center().x()), 1);
    EXPECT_EQ(window().frameGeometry().top(), second.top());
    EXPECT_TRUE(second.contains(window().frameGeometry()));
}

} // namespace
} // namespace quirven::testing
