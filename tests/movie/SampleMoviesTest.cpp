// The sample movies load, show something, and move.
#include "movie/MovieRenderer.h"
#include "movie/format/Reader.h"
#include "swfwriter/SampleScenes.h"

#include <gtest/gtest.h>

using namespace quirven::movie;

namespace {

class SampleMovie : public ::testing::TestWithParam<QString> {};

// Renders the stage three times: at the first frame, 8 frames on, and 200 frames after that, so
// movement shows early and something is still drawn at the end.
TEST_P(SampleMovie, LoadsAndMoves)
{
    auto bytes = quirven::swfwriter::sampleMovie(GetParam());
    ASSERT_FALSE(bytes.empty());
    auto result = readMovie(bytes);
    ASSERT_TRUE(result.movie) << result.message;
    MoviePlayer player(result.movie, false);
    MovieRenderer renderer(result.movie);
    QImage first = renderStage(player, renderer);
    player.showFrames(8);
    QImage later = renderStage(player, renderer);
    EXPECT_NE(first, later) << "nothing moved in the first frames";
    player.showFrames(200);
    QImage end = renderStage(player, renderer);
    // When the variable is set, it names a directory that receives the final frame as a PNG for
    // inspection.
    if (!qEnvironmentVariableIsEmpty("QUIRVEN_RENDER_DUMP"))
        end.save(qEnvironmentVariable("QUIRVEN_RENDER_DUMP") + "/sample-" + GetParam() + ".png");
    // A frame filled only with the movie's background colour, at the rendered size and format,
    // stands for "nothing drawn".
    QImage blank(end.size(), end.format());
    blank.fill(result.movie->background.toQColor());
    EXPECT_NE(end, blank) << "the last frame shows nothing";
}

// Test names must be identifiers, so each character that is not alphanumeric becomes '_', e.g.
// "portada_rollover2.swf" gives "portada_rollover2_swf".
INSTANTIATE_TEST_SUITE_P(Content, SampleMovie, ::testing::ValuesIn(quirven::swfwriter::sampleMovieNames()),
                         [](const auto& tested) {
                             std::string n = tested.param.toStdString();
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(SampleMovie, LogoStopsOnItsLastFrame)
{
    auto movie = readMovie(quirven::swfwriter::sampleMovie(QStringLiteral("portada_rollover2.swf"))).movie;
    ASSERT_TRUE(movie);
    MoviePlayer player(movie, true);
    player.showFrames(100);
    // The frame index counts from zero, so the last frame is frameCount() - 1.
    EXPECT_EQ(player.root().currentFrame() + 1, player.root().frameCount());
    EXPECT_FALSE(player.root().isPlaying());
}

} // namespace
