// The movie control as pages use it: properties, playback, scaling,
// transparency, and text drawn with a movie's embedded font.
#include "MovieFiles.h"

#include "movie/MovieControl.h"
#include "movie/MovieRenderer.h"
#include "movie/format/Reader.h"
#include "swfwriter/GlyphOutlines.h"
#include "swfwriter/SwfWriter.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quirven::movie;
namespace sw = quirven::swfwriter;

namespace {

using quirven::movie::test::CoverSettings;
using quirven::movie::test::PageSettings;

// A 100 x 100 stage filled red, on a blue background, with `frames` frames.
std::vector<uint8_t> redStage(int frames)
{
    // 2000 twips on each side make the 100 x 100 pixel stage, at 20 twips a pixel.
    sw::SwfWriter w(2000, 2000, 10);
    w.background({0, 0, 255});
    sw::ShapeBuilder s;
    // The red rectangle runs from 500 to 1500 twips each way, which is the middle half of the
    // stage that the scaling test below expects.
    s.fills({sw::FillSpec::solid({255, 0, 0})}).style(0, 1, 0).rectangle(500, 500, 1000, 1000);
    w.defineShape(1, s);
    sw::Placement p;
    p.characterId = 1;
    w.place(p);
    // Every frame shows the same picture, so only the frame count differs between the movies this
    // builds.
    for (int f = 0; f < frames; ++f)
        w.showFrame();
    return w.bytes();
}

using MovieControlTest = quirven::movie::test::MovieFileTest;

TEST_F(MovieControlTest, SettingMovieTwiceRestartsFromFrameOne)
{
    MovieControl control(PageSettings);
    QString file = write("m.swf", redStage(5));
    control.setMovie(file);
    ASSERT_TRUE(control.hasMovie());
    EXPECT_TRUE(control.clockRunning()) << "a movie plays as soon as it is set";
    // Frames count from 1, so two ticks after loading land on frame 3.
    control.advanceFrame();
    control.advanceFrame();
    EXPECT_EQ(control.currentFrame(), 3);
    // Setting the same file again reloads it rather than keeping the current position.
    control.setMovie(file);
    EXPECT_EQ(control.currentFrame(), 1);
}

TEST_F(MovieControlTest, LoopFalseStopsOnTheLastFrame)
{
    MovieControl control(CoverSettings);
    control.setMovie(write("m.swf", redStage(4)));
    // CoverSettings starts with Loop True, so this call is what makes the ten ticks stop at frame
    // 4 instead of wrapping.
    control.setLoop(false);
    for (int i = 0; i < 10; ++i)
        control.advanceFrame();
    EXPECT_EQ(control.currentFrame(), 4);
    EXPECT_FALSE(control.isPlaying());
    // Switching Loop back on at the held last frame lets the next tick wrap to frame 1 and play
    // again.
    control.setLoop(true);
    control.advanceFrame();
    EXPECT_EQ(control.currentFrame(), 1) << "Loop True starts it again";
}

TEST_F(MovieControlTest, MissingFileLeavesItEmptyWithOneLine)
{
    MovieControl control(PageSettings);
    // The resolver makes the relative name resolve inside the test's temporary directory, where
    // nothing was written.
    control.setPathResolver([this](const QString& p) { return dir_.filePath(p); });
    testing::internal::CaptureStderr();
    control.setMovie(QStringLiteral("SWF/absent.swf"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(control.hasMovie());
    EXPECT_FALSE(control.clockRunning());
    // The missing file must be reported on exactly one stderr line, and that line must name the
    // file.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("absent.swf"), std::string::npos);
}

TEST_F(MovieControlTest, ClockIsAChildAndStopsWhenHidden)
{
    QWidget page;
    auto* control = new MovieControl(PageSettings, &page);
    control->setMovie(write("m.swf", redStage(3)));
    page.show();
    // The clock is looked up as the control's child QTimer, so it goes away with the control.
    auto* clock = control->findChild<QTimer*>();
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isActive());
    // Hiding the parent page is enough to stop the clock.
    page.hide();
    EXPECT_FALSE(control->clockRunning());
}

QRgb pixel(const QImage& image, int x, int y)
{
    // Alpha is masked off so that pixels compare as plain 0xRRGGBB values.
    return image.pixel(x, y) & 0xFFFFFF;
}

TEST_F(MovieControlTest, ShowAllCentresTheStageAndTransparentShowsThePage)
{
    // A 400 x 200 control over a green page: the square stage becomes
    // 200 x 200 in the middle; its red square is the middle half of that.
    QWidget page;
    page.setFixedSize(400, 200);
    page.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::green);
    page.setPalette(palette);
    auto* control = new MovieControl(CoverSettings, &page);
    control->setGeometry(0, 0, 400, 200);
    control->setMovie(write("m.swf", redStage(1)));
    // The square stage fits the control's height, 200 px, so it scales by 2 and its left edge is
    // at (400 - 200) / 2 = 100.
    EXPECT_EQ(control->stageRect(), QRectF(100, 0, 200, 200));
    QImage shot = page.grab().toImage();
    // Point 200,100 is the stage's centre, at stage pixel 50,50, which lies inside the red square
    // (25 to 75).
    EXPECT_EQ(pixel(shot, 200, 100), 0xFF0000u);
    // Point 120,20 maps to stage pixel 10,10, which is on the stage but outside the red square.
    EXPECT_EQ(pixel(shot, 120, 20), 0x00FF00u) << "where the movie draws nothing the page shows";
    // Point 30,100 lies left of the stage altogether.
    EXPECT_EQ(pixel(shot, 30, 100), 0x00FF00u);

    auto* window = new MovieControl(PageSettings, &page);
    window->setGeometry(0, 0, 400, 200);
    window->setMovie(write("w.swf", redStage(1)));
    shot = page.grab().toImage();
    EXPECT_EQ(pixel(shot, 200, 100), 0xFF0000u);
    EXPECT_EQ(pixel(shot, 30, 100), 0x0000FFu) << "Window fills the control with the movie's background";
}

TEST(EmbeddedFont, GlyphsLandWhereQtDrawsTheSameOutlines)
{
    // Our writer embeds glyph outlines; the player must put them where a
    // plain QPainter puts the same outlines at the same size and place.
    const QString text = QStringLiteral("Créditos");
    QFont face(QStringLiteral("DejaVu Sans"));
    sw::EmbeddedFont font = sw::embedGlyphs(text, face);
    // 800 twips is a 40 px em.
    const uint16_t height = 800;
    sw::SwfWriter w(6000, 1600);
    w.background({255, 255, 255});
    w.defineFont2(1, "DejaVu Sans", font.glyphs);
    sw::TextRun run;
    run.fontId = 1;
    run.height = height;
    run.x = 200;
    run.y = 1100;
    run.glyphs = sw::layoutText(text, font, height);
    w.defineText(2, 0, 6000, 0, 1600, {run});
    sw::Placement p;
    p.characterId = 2;
    w.place(p);
    w.showFrame();
    auto movie = readMovie(w.bytes()).movie;
    ASSERT_TRUE(movie);
    MoviePlayer player(movie);
    MovieRenderer renderer(movie);
    QImage rendered = renderStage(player, renderer).convertToFormat(QImage::Format_RGB32);

    QImage reference(rendered.size(), QImage::Format_RGB32);
    reference.fill(Qt::white);
    QPainter painter(&reference);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont em(face);
    // Outlines are taken at 1024 units to the em, and the transform below scales them by height /
    // 1024 / 20 into stage pixels: 800 / 1024 / 20 is about 0.039, so one em is 40 px.
    em.setPixelSize(1024);
    double x = 200 / 20.0;
    for (QChar ch : text) {
        QPainterPath glyph;
        glyph.addText(0, 0, em, QString(ch));
        const auto& g = font.glyphs[size_t(font.indexOf(ch.unicode()))];
        QTransform at = QTransform::fromScale(height / 1024.0 / 20, height / 1024.0 / 20) * QTransform::fromTranslate(x, 1100 / 20.0);
        painter.fillPath(at.map(glyph), Qt::black);
        // The advance is scaled to the run height and rounded to whole twips before becoming
        // pixels; an advance of 1024 at height 800 gives 800 twips, which is 40 px.
        x += std::lround(g.advance * double(height) / 1024.0) / 20.0;
    }
    painter.end();

    int inked = 0, differing = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x2 = 0; x2 < reference.width(); ++x2) {
            int a = qGray(rendered.pixel(x2, y)), b = qGray(reference.pixel(x2, y));
            inked += b < 128;
            // A pixel counts as differing only when the grey levels are more than 64 apart, which
            // leaves room for antialiasing at the glyph edges.
            differing += std::abs(a - b) > 64;
        }
    ASSERT_GT(inked, 500) << "the reference shows the word";
    // Fewer than one differing pixel in twenty inked ones must remain.
    EXPECT_LT(differing, inked / 20) << differing << " of " << inked << " inked pixels differ";
}

} // namespace
