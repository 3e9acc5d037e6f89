// Shapes copied from the renderer's kept pixels must look as they do when
// drawn afresh: a renderer that has drawn the earlier frames (twice, so the
// kept pixels are used) is compared with a new one at every frame.
#include "movie/MovieRenderer.h"
#include "movie/Reader.h"
#include "movie/KeptPixelMovies.h"
#include "movie/ShapePixelCache.h"
#include "support/PixelCompare.h"
#include "swfwriter/SwfWriter.h"

#include <gtest/gtest.h>

using namespace quirven::movie;
namespace sw = quirven::swfwriter;
using namespace quirven::testing;

namespace {

// A shape tinted anew each frame beside an untinted copy of itself, two
// morphs whose ratios change (for more frames than the renderer keeps morph
// ratios), a shape moving by fractions of a pixel, and one growing.
constexpr int changingFrames = 140;

std::vector<uint8_t> changingMovie()
{
    sw::SwfWriter w(8000, 6000, 12);
    w.background({250, 250, 245});
    sw::ShapeBuilder disc;
    disc.fills({sw::FillSpec::gradient(sw::FillSpec::Kind::Radial, {0.05, 0, 0, 0.05, 0, 0},
                                       {{0, {255, 220, 0}}, {255, {30, 0, 160}}})})
        .lines({{40, {10, 10, 10}}})
        .style(0, 1, 1)
        .moveTo(800, 0)
        .curveTo(800, 800, 0, 800)
        .curveTo(-800, 800, -800, 0)
        .curveTo(-800, -800, 0, -800)
        .curveTo(800, -800, 800, 0);
    w.defineShape(1, disc);
    sw::ShapeBuilder from, to;
    from.style(0, 1, 0).rectangle(0, 0, 1000, 600);
    to.style(0, 1, 0).rectangle(200, -300, 500, 1400);
    w.defineMorphShape(2, from, to, {{{200, 0, 0, 255}, {0, 0, 220, 128}}});
    for (int frame = 0; frame < changingFrames; ++frame) {
        auto at = [&](uint16_t depth, uint16_t id, sw::Transform m) {
            sw::Placement p;
            p.depth = depth;
            p.characterId = frame == 0 ? id : 0;
            p.move = frame > 0;
            p.hasMatrix = true;
            p.matrix = m;
            return p;
        };
        sw::Placement tinted = at(1, 1, sw::Transform::translate(1000, 1000));
        tinted.hasColorTransform = true;
        tinted.colorTransform.multR = int16_t(256 - frame % 12 * 20);
        tinted.colorTransform.addB = int16_t(frame % 12 * 15);
        w.place(tinted);
        if (frame == 0)
            w.place(at(2, 1, sw::Transform::translate(3000, 1000)));
        sw::Placement morph = at(3, 2, sw::Transform::translate(5000, 500));
        morph.ratio = frame * 400;
        w.place(morph);
        morph = at(6, 2, sw::Transform::translate(5500, 3000));
        morph.ratio = 65535 - frame * 400;
        w.place(morph);
        w.place(at(4, 1, sw::Transform::translate(1000 + frame % 30 * 7, 3500 + frame % 30 * 13)));
        double grow = 0.5 + frame % 12 * 0.07;
        w.place(at(5, 1, {grow, 0, 0, grow, 4000, 4000}));
        w.showFrame();
    }
    return w.bytes();
}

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
