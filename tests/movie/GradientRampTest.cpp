// The rules that turn a gradient into colours, checked entry by entry:
// the ramp's stop order, a gradient without stops, blending, spread modes
// and the focal gradient's parameter.
#include "movie/geometry/GradientRamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace quirven::movie;

namespace {

const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, cyan{0, 255, 255, 255},
    black{0, 0, 0, 255}, white{255, 255, 255, 255}, clear{255, 255, 255, 0};

Gradient gradientOf(const std::vector<GradientStop>& stops, Interpolation interpolation = Interpolation::Normal)
{
    Gradient g;
    g.interpolation = interpolation;
    g.stops.resize(stops.size());
    for (size_t i = 0; i < stops.size(); ++i)
        g.stops[i] = stops[i];
    return g;
}

uint32_t argb(Rgba c)
{
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// Opaque colours a share t of the way from one to the other.
uint32_t between(Rgba a, Rgba b, double t)
{
    auto ch = [t](int x, int y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return argb({ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), 255});
}

struct Entry {
    int index;
    uint32_t color; // premultiplied ARGB
};

struct RampCase {
    const char* name;
    Gradient gradient;
    ColorTransform colors;
    std::vector<Entry> entries;
};

void PrintTo(const RampCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<RampCase> rampCases()
{
    ColorTransform addRed;
    addRed.addR = 0x40;
    ColorTransform halveRed;
    halveRed.multR = 128;
    return {
        {"TwoStopsAcrossTheWholeRamp", gradientOf({{0, red}, {255, blue}}), {},
         {{0, argb(red)}, {1, between(red, blue, 1 / 255.0)}, {128, between(red, blue, 128 / 255.0)}, {255, argb(blue)}}},
        {"EndsHeldBeforeTheFirstAndAfterTheLastStop", gradientOf({{100, red}, {200, blue}}), {},
         {{0, argb(red)}, {100, argb(red)}, {150, between(red, blue, 0.5)}, {200, argb(blue)}, {255, argb(blue)}}},
        {"SharedRatioIsAHardEdge", gradientOf({{0, red}, {128, red}, {128, blue}, {255, blue}}), {},
         {{128, argb(red)}, {129, argb(blue)}, {200, argb(blue)}}},
        // Stored 254, 0, 0: the walk passes red's ratio only at the last
        // entry and reaches the second stop there; the third never comes.
        {"UnorderedStopsEndOnTheSecond", gradientOf({{254, red}, {0, blue}, {0, green}}), {},
         {{0, argb(red)}, {254, argb(red)}, {255, argb(blue)}}},
        {"UnorderedStopsOtherColours", gradientOf({{254, red}, {0, green}, {0, blue}}), {},
         {{254, argb(red)}, {255, argb(green)}}},
        // Cyan's ratio 50 lies behind the walk when green's 128 is passed:
        // cyan holds one entry, then the ramp blends from cyan at 50 to blue.
        {"StopBehindTheWalkIsReachedAtOnce", gradientOf({{0, red}, {128, green}, {50, cyan}, {255, blue}}), {},
         {{64, between(red, green, 0.5)}, {128, argb(green)}, {129, argb(cyan)}, {130, between(cyan, blue, 80 / 205.0)},
          {255, argb(blue)}}},
        {"NoStopsIsOpaqueBlack", gradientOf({}), {}, {{0, argb(black)}, {255, argb(black)}}},
        {"NoStopsTakesTheColourTransform", gradientOf({}), addRed, {{0, 0xff400000u}, {200, 0xff400000u}}},
        {"OneStopIsUniform", gradientOf({{90, cyan}}), {}, {{0, argb(cyan)}, {90, argb(cyan)}, {255, argb(cyan)}}},
        {"ColourTransformAppliesToStopsBeforeBlending", gradientOf({{0, red}, {255, blue}}), halveRed,
         {{0, 0xff800000u}, {255, argb(blue)}, {128, between({128, 0, 0, 255}, blue, 128 / 255.0)}}},
        // A see-through stop adds no colour of its own in premultiplied form.
        {"AlphaBlendsPremultiplied", gradientOf({{0, clear}, {255, red}}), {}, {{0, 0u}, {255, argb(red)}, {51, 0x33330000u}}},
        // Half way in linear light is about 188 of 255 in display terms.
        {"LinearInterpolationMeetsInLinearLight", gradientOf({{0, black}, {255, white}}, Interpolation::Linear), {},
         {{0, argb(black)}, {255, argb(white)}, {128, 0xffbcbcbcu}}},
    };
}

class Ramp : public ::testing::TestWithParam<RampCase> {};

TEST_P(Ramp, Entries)
{
    const RampCase& c = GetParam();
    GradientRamp ramp = gradientRamp(c.gradient, c.colors);
    for (const Entry& e : c.entries) {
        uint32_t got = ramp[size_t(e.index)];
        for (int shift = 0; shift < 32; shift += 8)
            EXPECT_NEAR(int((got >> shift) & 0xff), int((e.color >> shift) & 0xff), 1)
                << "entry " << e.index << std::hex << ": 0x" << got << " against 0x" << e.color;
    }
}

INSTANTIATE_TEST_SUITE_P(Gradients, Ramp, ::testing::ValuesIn(rampCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Ramp, UniformOnlyWithoutAChange)
{
    EXPECT_TRUE(isUniform(gradientRamp(gradientOf({}), {})));
    EXPECT_TRUE(isUniform(gradientRamp(gradientOf({{30, red}, {200, red}}), {})));
    EXPECT_FALSE(isUniform(gradientRamp(gradientOf({{254, red}, {0, blue}}), {})));
}

struct SpreadCase {
    SpreadMode mode;
    float t, expected;
};

TEST(Spread, MapsParametersOutsideTheRamp)
{
    const SpreadCase cases[] = {
        {SpreadMode::Pad, -0.5f, 0}, {SpreadMode::Pad, 0.3f, 0.3f}, {SpreadMode::Pad, 1.5f, 1},
        {SpreadMode::Reflect, 1.25f, 0.75f}, {SpreadMode::Reflect, -0.25f, 0.25f}, {SpreadMode::Reflect, 2.5f, 0.5f},
        {SpreadMode::Reflect, 3.75f, 0.25f}, {SpreadMode::Repeat, 1.25f, 0.25f}, {SpreadMode::Repeat, -0.25f, 0.75f},
        {SpreadMode::Repeat, 7.5f, 0.5f}, {SpreadMode::Repeat, 1e9f, 0},
    };
    for (const auto& c : cases) {
        float got = c.mode == SpreadMode::Pad       ? spreadParameter<SpreadMode::Pad>(c.t)
                  : c.mode == SpreadMode::Reflect   ? spreadParameter<SpreadMode::Reflect>(c.t)
                                                    : spreadParameter<SpreadMode::Repeat>(c.t);
        EXPECT_NEAR(got, c.expected, 1e-5) << "mode " << int(c.mode) << " at " << c.t;
    }
    EXPECT_EQ(rampIndex<SpreadMode::Repeat>(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(rampIndex<SpreadMode::Reflect>(0.999f), 255);
    EXPECT_EQ(rampIndex<SpreadMode::Reflect>(1.001f), 255);
    EXPECT_EQ(rampIndex<SpreadMode::Repeat>(1.001f), 0);
}

// On the x axis, left of the focal point f the circle through p has
// parameter (f - p) / (1 + f), right of it (p - f) / (1 - f).
TEST(Focal, ParameterIsTheRadiusOfTheCircleThroughThePoint)
{
    const float f = 0.5f, a = 1 - f * f, inverseA = 1 / a;
    auto at = [&](float x, float y) { return focalParameter(x - f, y, f, 0, a, inverseA); };
    EXPECT_NEAR(at(0.5f, 0), 0, 1e-6);
    EXPECT_NEAR(at(0, 0), 0.5f / 1.5f, 1e-6);
    EXPECT_NEAR(at(1, 0), 1, 1e-6);
    EXPECT_NEAR(at(-1, 0), 1, 1e-6);
    EXPECT_NEAR(at(0.75f, 0), 0.5f, 1e-6);
    // Anywhere on the gradient's circle, and beyond it past 1.
    EXPECT_NEAR(at(0, 1), 1, 1e-5);
    EXPECT_NEAR(at(std::sqrt(0.5f), -std::sqrt(0.5f)), 1, 1e-5);
    EXPECT_GT(at(1, 1), 1);
    EXPECT_DOUBLE_EQ(focalRatio(1.0), maxFocalRatio);
    EXPECT_DOUBLE_EQ(focalRatio(-0.25), -0.25);
}

} // namespace
