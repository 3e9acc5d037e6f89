// A movie page whose movie file is bad: the page still works, and the fault
// reaches the user as every other bad file does, in one line once per file.
#include "MoviePageTest.h"

#include "make-content/SampleMovies.h"
#include "movie/MovieControl.h"
#include "support/JpegMovie.h"


namespace quirven::testing {
namespace {

class MoviePageBadMovie : public MoviePageTest {
protected:
    void SetUp() override
    {
        MoviePageTest::SetUp();
        content::writeSampleMovies(content.root());
    }

    void writeMovie(const std::vector<uint8_t>& bytes)
    {
        content.write(MovieFile, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    }

    // Shows Form2, leaves it and comes back: the movie is loaded and drawn twice.
    void showTwice()
    {
        showAndPark("Form2");
        current().window()->grab();
        click("ADELANTE");
        click("Atras");
        ASSERT_STREQ(current().name(), "Form2");
        current().window()->grab();
    }

    // Everything written on standard error while `action` runs.
    static QString standardErrorOf(const std::function<void()>& action)
    {
        ::testing::internal::CaptureStderr();
        action();
        return QString::fromStdString(::testing::internal::GetCapturedStderr());
    }

    static inline const QString MovieFile = QStringLiteral("SWF/PRESENTACION1.swf");
};

TEST_F(MoviePageBadMovie, NotAMovieGivesOneLineOncePerFile)
{
    content.write(MovieFile, "GIF89a this is no movie");
    const QStringList lines = errorLinesOf([&] { showTwice(); });

    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.front(), QStringLiteral("quirven: ") + content.path(MovieFile) + QStringLiteral(": is not an SWF movie"));
    EXPECT_FALSE(current().movie("P")->hasMovie());
    EXPECT_FALSE(programEnded);
}

// A JPEG cut short, with an end marker put back by the reader: Qt's JPEG
// plug-in logs libjpeg's complaint ("Corrupt JPEG data: …") and gives no
// picture. Both are ours to word.
std::vector<uint8_t> movieWithCutJpeg()
{
    const QByteArray jpeg = jpegOfGreenSquare();
    return movieShowingJpeg(jpeg.left(jpeg.size() / 2));
}

TEST_F(MoviePageBadMovie, CorruptJpegInsideGivesOneLineAndNoDecoderChatter)
{
    writeMovie(movieWithCutJpeg());
    const QString written = standardErrorOf([&] { showTwice(); });

    const QStringList lines = written.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << written.toStdString();
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("quirven: ") + content.path(MovieFile) + QStringLiteral(": bitmap 1 ")))
        << written.toStdString();
    EXPECT_FALSE(written.contains(QLatin1String("qt.gui.imageio"))) << written.toStdString();
    EXPECT_TRUE(current().movie("P")->hasMovie());
}

} // namespace
} // namespace quirven::testing
