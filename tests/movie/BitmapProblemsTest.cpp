// Bitmaps that will not decode: one problem against the movie's file, and
// nothing from Qt's image plug-ins on standard error.
#include "movie/MovieRenderer.h"
#include "movie/format/ProblemReport.h"
#include "movie/format/Reader.h"
#include "support/JpegMovie.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace quirven::movie;
using quirven::testing::jpegOfGreenSquare;
using quirven::testing::movieShowingJpeg;

namespace {

// Each problem handed to the reporter, as "file: problem"; emptied in SetUp so that each test
// counts only its own.
QStringList reported;

void record(const QString& file, const QString& problem)
{
    reported.append(file + QStringLiteral(": ") + problem);
}

class BitmapProblems : public ::testing::Test {
protected:
    void SetUp() override
    {
        reported.clear();
        setProblemReporter(record);
    }
    // Unhooks the reporter so that tests outside this fixture do not append to the list.
    void TearDown() override { setProblemReporter(nullptr); }
};

struct Damage {
    const char* name;
    // Takes the sound JPEG's bytes and returns a damaged copy of them.
    QByteArray (*cut)(QByteArray);
};

const Damage damages[] = {
    {"CutInHalf", [](QByteArray j) { return j.left(j.size() / 2); }},
    {"ScanGarbled", [](QByteArray j) { return j.replace(j.size() - 200, 120, QByteArray(120, '\xff')); }},
    {"HeaderOnly", [](QByteArray j) { return j.left(20); }},
};

void PrintTo(const Damage& d, std::ostream* os)
{
    *os << d.name;
}

class DamagedJpeg : public BitmapProblems, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedJpeg, GivesOneProblemNamingTheFileAndNoQtWarning)
{
    // The path given here is the one the reported problem must begin with.
    auto movie = readMovie(movieShowingJpeg(GetParam().cut(jpegOfGreenSquare())), QStringLiteral("/content/SWF/m.swf")).movie;
    ASSERT_TRUE(movie);
    MoviePlayer player(movie);
    MovieRenderer renderer(movie);
    ::testing::internal::CaptureStderr();
    renderStage(player, renderer);
    // Rendering a second time checks that the same broken bitmap is not reported again: the count
    // below must still be one.
    renderStage(player, renderer);
    const std::string err = ::testing::internal::GetCapturedStderr();

    // Exactly one problem; on failure, every problem reported is printed.
    ASSERT_EQ(reported.size(), 1) << reported.join('\n').toStdString();
    // The problem names the movie's file and bitmap 1, which is what movieShowingJpeg gives the
    // JPEG.
    EXPECT_TRUE(reported.front().startsWith(QStringLiteral("/content/SWF/m.swf: bitmap 1 "))) << reported.front().toStdString();
    EXPECT_EQ(err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedJpeg, ::testing::ValuesIn(damages),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BitmapProblems, ASoundJpegGivesNone)
{
    auto movie = readMovie(movieShowingJpeg(jpegOfGreenSquare()), QStringLiteral("m.swf")).movie;
    ASSERT_TRUE(movie);
    MoviePlayer player(movie);
    MovieRenderer renderer(movie);
    QImage shown = renderStage(player, renderer);
    EXPECT_TRUE(reported.isEmpty()) << reported.join('\n').toStdString();
    // The bitmap really was drawn: the green channel at (32, 32) is within 4 levels of 160.
    EXPECT_NEAR(qGreen(shown.pixel(32, 32)), 160, 4);
}

TEST_F(BitmapProblems, UnreadableFileIsReportedOnceThroughTheReporter)
{
    ::testing::internal::CaptureStderr();
    // A file that cannot be opened gives no movie, goes to the reporter once under its own path,
    // and writes nothing to standard error.
    EXPECT_FALSE(loadMovieFile(QStringLiteral("/nonexistent/QUIRVEN.swf")));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.front().startsWith(QStringLiteral("/nonexistent/QUIRVEN.swf: ")));
}

} // namespace
