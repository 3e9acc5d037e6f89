// Shapes copied from the renderer's kept pixels must look as they do when
// drawn afresh: a renderer that has drawn the earlier frames (twice, so the
// kept pixels are used) is compared with a new one at every frame.
#include "PixelDifference.h"

#include "movie/KeptPixelMovies.h"
#include "movie/MovieRenderer.h"
#include "movie/format/Reader.h"
#include "movie/render/ShapePixelCache.h"

#include <gtest/gtest.h>

using namespace quirven::movie;
using namespace quirven::testing;
using quirven::movie::test::differingPixels;

namespace {

struct WarmCase {
    const char* name;
    std::vector<uint8_t> (*bytes)();
    uint32_t frames;
};

const WarmCase warmCases[] = {
    {"changing", changingMovie, changingFrames},
    {"tinted_bitmaps", tintedBitmapsMovie, keptPixelFrames},
    {"gradient_morphs", gradientMorphsMovie, keptPixelFrames},
    {"clips", clipsMovie, keptPixelFrames},
    {"multiply", multiplyMovie, keptPixelFrames},
    {"replaced_shapes", replacedShapesMovie, keptPixelFrames},
    {"scaled_strokes", scaledStrokesMovie, keptPixelFrames},
};

void PrintTo(const WarmCase& c, std::ostream* os) { *os << c.name; }

class KeptShapePixels : public ::testing::TestWithParam<WarmCase> {};

TEST_P(KeptShapePixels, LookAsShapesDrawnAfresh)
{
    const WarmCase& c = GetParam();
    auto movie = readMovie(c.bytes()).movie;
    ASSERT_TRUE(movie) << c.name;
    MoviePlayer player(movie);
    MovieRenderer warm(movie);
    for (uint32_t frame = 1; frame <= c.frames; ++frame) {
        renderStage(player, warm);
        QImage kept = renderStage(player, warm);
        MovieRenderer fresh(movie);
        QImage drawn = renderStage(player, fresh);
        // Compositing a kept image rounds differently by a level or two.
        EXPECT_EQ(differingPixels(kept, drawn, 2), 0) << c.name << " frame " << frame;
        player.advance();
    }
    EXPECT_GT(warm.cache().shapePixels().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Movies, KeptShapePixels, ::testing::ValuesIn(warmCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(ShapePixelCache, StaysWithinItsCountAndPixelBudget)
{
    ShapePixelCache cache;
    ShapeGeometry geometry;
    ShapePixelKey key;
    key.geometry = &geometry;
    bool seen = false;
    for (int i = 0; i < int(ShapePixelCache::maxEntries) + 500; ++i) {
        key.withinPixelX = i / 16384.0;
        cache.find(key, &seen);
        EXPECT_FALSE(seen);
    }
    EXPECT_EQ(cache.size(), ShapePixelCache::maxEntries);
    for (int i = 0; i < 40; ++i) {
        key.withinPixelX = -1 - i;
        cache.find(key, &seen).image = QImage(1024, 1024, QImage::Format_ARGB32_Premultiplied);
        cache.stored(key);
        EXPECT_LE(cache.bytes(), ShapePixelCache::maxBytes);
    }
    cache.find(key, &seen);
    EXPECT_TRUE(seen) << "the entry stored last is kept";
}

} // namespace
