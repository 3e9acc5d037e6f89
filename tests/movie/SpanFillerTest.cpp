// Paints laid over single rows by both of this processor's paths, checked
// against the blending rule (source scaled by coverage, over the
// destination) at runs of every length a wide path cuts differently: the
// last one to seven pixels, whole eights, and past a chunk.
#include "movie/raster/SpanFiller.h"
#include "movie/raster/WideInstructions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace quirven::movie;

namespace {

enum class Covering { Whole, Mixed, Islands };

struct RunCase {
    int length;
    Covering covering;
};

std::vector<RunCase> runCases()
{
    std::vector<RunCase> cases;
    for (int length : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 23, 40, 300})
        for (Covering c : {Covering::Whole, Covering::Mixed, Covering::Islands})
            cases.push_back({length, c});
    return cases;
}

// Exactly `length` bytes, so that a read past the run's end is caught by
// the sanitizer build.
std::vector<uint8_t> coverageOf(const RunCase& c)
{
    std::vector<uint8_t> coverage(size_t(c.length));
    for (int k = 0; k < c.length; ++k) {
        switch (c.covering) {
        case Covering::Whole: coverage[size_t(k)] = 255; break;
        case Covering::Mixed: coverage[size_t(k)] = uint8_t(k * 37 + 11); break;
        case Covering::Islands: coverage[size_t(k)] = (k / 5) % 3 == 1 ? uint8_t(255 - k) : 0; break;
        }
    }
    return coverage;
}

constexpr int x0 = 13, guard = 11;

// A row of translucent, varied premultiplied pixels with room for the run
// and a guard on each side.
std::vector<uint32_t> background(int length)
{
    std::vector<uint32_t> row(size_t(x0 + length + guard));
    for (size_t x = 0; x < row.size(); ++x) {
        uint32_t a = 96 + uint32_t(x * 29) % 160;
        uint32_t r = uint32_t(x * 53) % (a + 1), g = uint32_t(x * 17) % (a + 1), b = uint32_t(x * 71) % (a + 1);
        row[x] = a << 24 | r << 16 | g << 8 | b;
    }
    return row;
}

int channel(uint32_t pixel, int shift)
{
    return int((pixel >> shift) & 0xff);
}

// A channel of `color` (premultiplied) scaled by coverage, over a channel
// of `under`. The scaled colour is a pixel of its own, in whole levels,
// before it is laid over.
double overByRule(const double color[4], uint8_t coverage, uint32_t under, int i)
{
    const double c = coverage / 255.0;
    return std::round(color[i] * c) + channel(under, 24 - 8 * i) * (1 - std::round(color[0] * c) / 255.0);
}

void expectByRule(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                  const std::vector<uint8_t>& coverage, auto colorAt)
{
    for (size_t x = 0; x < after.size(); ++x) {
        const int k = int(x) - x0;
        if (k < 0 || k >= int(coverage.size())) {
            ASSERT_EQ(after[x], before[x]) << "outside the run at " << k;
            continue;
        }
        double color[4];
        colorAt(k, color);
        for (int i = 0; i < 4; ++i)
            ASSERT_NEAR(channel(after[x], 24 - 8 * i), overByRule(color, coverage[size_t(k)], before[x], i),
                        1.0)
                << "pixel " << k << " channel " << i;
    }
}

class Wide : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { wasWide_ = useWideInstructions(GetParam()); }
    void TearDown() override { useWideInstructions(wasWide_); }

private:
    bool wasWide_ = false;
};

TEST_P(Wide, SolidFollowsTheBlendingRule)
{
    for (uint32_t color : {0xff1e8c5au, 0x78641010u, 0x00000000u}) {
        Paint paint;
        paint.kind = Paint::Kind::Solid;
        paint.color = color;
        const SpanFiller filler(paint, QTransform());
        for (const RunCase& c : runCases()) {
            SCOPED_TRACE(testing::Message() << std::hex << color << std::dec << " length " << c.length << " covering "
                                            << int(c.covering));
            const std::vector<uint8_t> coverage = coverageOf(c);
            const std::vector<uint32_t> before = background(c.length);
            std::vector<uint32_t> after = before;
            filler.fill(after.data(), 0, x0, x0 + c.length, coverage.data());
            expectByRule(before, after, coverage, [&](int, double out[4]) {
                for (int i = 0; i < 4; ++i)
                    out[i] = channel(color, 24 - 8 * i);
            });
        }
    }
}

// A grey ramp, one level a step, so that a parameter shows in the colour.
std::shared_ptr<const GradientRamp> greyRamp()
{
    auto ramp = std::make_shared<GradientRamp>();
    for (uint32_t k = 0; k < rampSize; ++k)
        (*ramp)[k] = 0xff000000u | k * 0x010101u;
    return ramp;
}

TEST_P(Wide, PaddedGradientsFollowTheirParameter)
{
    // The gradient square 30 px a half side, centred on (x0 + 20, 4).
    const double half = 30, cx = x0 + 20, cy = 4;
    const int y = 7;
    for (auto kind : {Paint::Kind::LinearGradient, Paint::Kind::RadialGradient}) {
        Paint paint;
        paint.kind = kind;
        paint.ramp = greyRamp();
        paint.matrix = QTransform(half / gradientHalfSide, 0, 0, half / gradientHalfSide, cx, cy);
        const SpanFiller filler(paint, QTransform());
        for (const RunCase& c : runCases()) {
            SCOPED_TRACE(testing::Message() << (kind == Paint::Kind::LinearGradient ? "linear" : "radial")
                                            << " length " << c.length << " covering " << int(c.covering));
            const std::vector<uint8_t> coverage = coverageOf(c);
            const std::vector<uint32_t> before = background(c.length);
            std::vector<uint32_t> after = before;
            filler.fill(after.data(), y, x0, x0 + c.length, coverage.data());
            expectByRule(before, after, coverage, [&](int k, double out[4]) {
                // Sampled at pixel centres.
                const double dx = x0 + k + 0.5 - cx, dy = y + 0.5 - cy;
                const double t = kind == Paint::Kind::LinearGradient ? (dx / half + 1) / 2 : std::hypot(dx, dy) / half;
                // The ramp's entry nearest the parameter.
                out[0] = 255;
                out[1] = out[2] = out[3] = std::round(std::clamp(t, 0.0, 1.0) * 255);
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, Wide, ::testing::Values(true, false),
                         [](const auto& tested) { return std::string(tested.param ? "Wide" : "Plain"); });

// Every paint the wide path takes, on rows of every length, gives what the
// plain path gives.
TEST(SpanFiller, WideAndPlainPathsAgree)
{
    std::vector<Paint> paints;
    for (uint32_t color : {0xff1e8c5au, 0x78641010u}) {
        Paint p;
        p.kind = Paint::Kind::Solid;
        p.color = color;
        paints.push_back(p);
    }
    auto ramp = std::make_shared<GradientRamp>();
    for (uint32_t k = 0; k < rampSize; ++k) {
        // Translucent, and jumping: a step of the parameter shows.
        const uint32_t a = 80 + k / 2;
        (*ramp)[k] = a << 24 | ((k * 7) % (a + 1)) << 16 | (k % 2 ? a : 0) << 8 | (a - k / 4);
    }
    for (auto kind : {Paint::Kind::LinearGradient, Paint::Kind::RadialGradient})
        for (double focal : {0.0, 0.7}) {
            Paint p;
            p.kind = kind;
            p.ramp = ramp;
            p.focal = focal;
            p.matrix = QTransform(0.002, 0.0007, -0.0005, 0.0015, 40, 9);
            paints.push_back(p);
        }
    const bool wasWide = useWideInstructions(true);
    for (size_t i = 0; i < paints.size(); ++i) {
        const SpanFiller filler(paints[i], QTransform(1.1, 0.1, -0.2, 0.9, 3.25, 1.5));
        for (const RunCase& c : runCases())
            for (int y : {0, 5, 11}) {
                SCOPED_TRACE(testing::Message() << "paint " << i << " length " << c.length << " covering "
                                                << int(c.covering) << " row " << y);
                const std::vector<uint8_t> coverage = coverageOf(c);
                std::vector<uint32_t> wide = background(c.length), plain = wide;
                useWideInstructions(true);
                filler.fill(wide.data(), y, x0, x0 + c.length, coverage.data());
                useWideInstructions(false);
                filler.fill(plain.data(), y, x0, x0 + c.length, coverage.data());
                for (size_t x = 0; x < wide.size(); ++x)
                    for (int shift = 0; shift < 32; shift += 8)
                        ASSERT_NEAR(channel(wide[x], shift), channel(plain[x], shift), 1) << "at " << x;
            }
    }
    useWideInstructions(wasWide);
}

} // namespace
