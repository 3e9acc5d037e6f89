// The timeline player at first, middle and last frames of movies built in code.
#include "MovieBytes.h"
#include "TestShapes.h"

#include "movie/timeline/TimelinePlayer.h"
#include "swfwriter/SwfWriter.h"

#include <gtest/gtest.h>

using namespace quirven::movie;
using namespace quirven::movie::test;
namespace sw = quirven::swfwriter;

namespace {

// Five frames: place, move and add, remove, replace, and an optional stop.
std::shared_ptr<const Movie> fiveFrames(bool stopAtEnd)
{
    sw::SwfWriter w(4000, 4000);
    w.defineShape(1, square({255, 0, 0}));
    w.defineShape(2, square({0, 255, 0}));
    w.defineShape(3, square({0, 0, 255}));
    w.place(at(1, 1, 0));
    w.showFrame();
    w.place(at(1, 0, 100, true));
    w.place(at(2, 2, 500));
    w.showFrame();
    w.frameLabel("tres");
    w.remove(2);
    w.showFrame();
    w.place(at(1, 3, 300, true));
    w.showFrame();
    if (stopAtEnd)
        w.actions({0x07});
    w.showFrame();
    auto result = read(w.bytes());
    EXPECT_TRUE(result.movie) << result.message;
    return result.movie;
}

struct Shown {
    uint16_t depth, character;
    double x;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> shown(const TimelinePlayer& t)
{
    std::vector<Shown> out;
    for (const auto& [depth, object] : t.displayList())
        out.push_back({depth, object.characterId, object.matrix.translateX});
    return out;
}

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{depth " << s.depth << ", char " << s.character << ", x " << s.x << "}";
}

struct FrameCase {
    uint32_t framesShown;
    bool stopAtEnd;
    uint32_t expectedFrame; // 0-based
    std::vector<Shown> expected;
};

const FrameCase frameCases[] = {
    {1, true, 0, {{1, 1, 0}}},                      // first
    {2, true, 1, {{1, 1, 100}, {2, 2, 500}}},       // a move keeps the character
    {3, true, 2, {{1, 1, 100}}},                    // middle: removed
    {5, true, 4, {{1, 3, 300}}},                    // last: replaced in place
    {9, true, 4, {{1, 3, 300}}},                    // the stop holds the last frame
    {6, false, 0, {{1, 1, 0}}},                     // without it the movie loops
    {7, false, 1, {{1, 1, 100}, {2, 2, 500}}},
};

class FrameSequence : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameSequence, DisplayListAfterFramesShown)
{
    const FrameCase& c = GetParam();
    MoviePlayer player(fiveFrames(c.stopAtEnd));
    player.showFrames(c.framesShown);
    EXPECT_EQ(player.root().currentFrame(), c.expectedFrame);
    EXPECT_EQ(shown(player.root()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(FiveFrames, FrameSequence, ::testing::ValuesIn(frameCases));

// Placing a character without the move flag at a depth that already holds
// one: the players of movies up to version 5 keep both, the new one first
// (beneath), and moves and removes at that depth reach the new one first;
// later ones ignore the placement.
std::shared_ptr<const Movie> stackedDepth(uint8_t version)
{
    sw::SwfWriter w(4000, 4000, 12, version);
    w.defineShape(1, square({255, 0, 0}));
    w.defineShape(2, square({0, 0, 255}));
    w.place(at(1, 1, 0));
    w.showFrame();
    w.place(at(1, 2, 500));
    w.showFrame();
    w.place(at(1, 0, 900, true));
    w.showFrame();
    w.remove(1);
    w.showFrame();
    w.remove(1);
    w.showFrame();
    auto result = read(w.bytes());
    EXPECT_TRUE(result.movie) << result.message;
    return result.movie;
}

struct StackCase {
    uint8_t version;
    uint32_t framesShown;
    std::vector<Shown> expected;
};

class StackedDepth : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackedDepth, DisplayListAfterFramesShown)
{
    const StackCase& c = GetParam();
    MoviePlayer player(stackedDepth(c.version), false);
    player.showFrames(c.framesShown);
    EXPECT_EQ(shown(player.root()), c.expected) << "version " << int(c.version);
}

const StackCase stackCases[] = {
    {5, 2, {{1, 2, 500}, {1, 1, 0}}},
    {5, 3, {{1, 2, 900}, {1, 1, 0}}},
    {5, 4, {{1, 1, 0}}},
    {5, 5, {}},
    {4, 2, {{1, 2, 500}, {1, 1, 0}}},
    {6, 2, {{1, 1, 0}}},
    {8, 3, {{1, 1, 900}}},
    {8, 4, {}},
};

INSTANTIATE_TEST_SUITE_P(ByVersion, StackedDepth, ::testing::ValuesIn(stackCases));

TEST(Loop, FalseStopsOnTheLastFrame)
{
    MoviePlayer player(fiveFrames(false), false);
    player.showFrames(12);
    EXPECT_EQ(player.root().currentFrame(), 4u);
    EXPECT_FALSE(player.root().isPlaying());
    player.rewind();
    EXPECT_EQ(player.root().currentFrame(), 0u) << "rewinding keeps Loop False but starts again";
}

TEST(Labels, GotoLabelFromAFrameAction)
{
    sw::SwfWriter w(4000, 4000);
    w.defineShape(1, square({255, 0, 0}));
    w.place(at(1, 1, 0));
    w.showFrame();
    w.gotoLabel("END", false); // labels match regardless of case
    w.showFrame();
    w.place(at(1, 0, 700, true));
    w.showFrame();
    w.frameLabel("end");
    w.showFrame();
    MoviePlayer player(read(w.bytes()).movie);
    player.showFrames(2);
    EXPECT_EQ(player.root().currentFrame(), 3u);
    EXPECT_FALSE(player.root().isPlaying());
    EXPECT_EQ(shown(player.root()), (std::vector<Shown>{{1, 1, 700}})) << "frames passed over still apply";
}

TEST(Sprites, PlayTheirOwnTimelineAndLoop)
{
    sw::SwfWriter w(4000, 4000);
    w.defineShape(1, square({255, 0, 0}));
    sw::TagStream body;
    body.place(at(1, 1, 0));
    body.showFrame();
    body.place(at(1, 0, 10, true));
    body.showFrame();
    body.place(at(1, 0, 20, true));
    body.showFrame();
    body.end();
    w.defineSprite(5, body, 3);
    w.place(at(1, 5, 0));
    w.showFrame();
    w.actions({0x07}); // the main timeline stops; the sprite goes on
    w.showFrame();
    MoviePlayer player(read(w.bytes()).movie);
    for (uint32_t shownFrames : {1u, 2u, 3u, 4u, 5u}) {
        player.rewind();
        player.showFrames(shownFrames);
        const auto& sprite = player.root().displayList().find(1)->second;
        ASSERT_TRUE(sprite.timeline);
        EXPECT_EQ(sprite.timeline->currentFrame(), (shownFrames - 1) % 3) << shownFrames << " frames shown";
    }
}

TEST(Sprites, NestingThemselvesStaysBounded)
{
    // A sprite that places itself twice would nest and double forever.
    sw::SwfWriter w(4000, 4000);
    sw::TagStream body;
    body.place(at(1, 5, 0));
    body.place(at(2, 5, 10));
    body.showFrame();
    body.end();
    w.defineSprite(5, body, 1);
    w.place(at(1, 5, 0));
    w.showFrame();
    MoviePlayer player(read(w.bytes()).movie);
    player.showFrames(3);
    EXPECT_EQ(player.root().displayList().size(), 1u);
}

} // namespace
