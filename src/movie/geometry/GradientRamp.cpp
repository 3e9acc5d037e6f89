#include "movie/geometry/GradientRamp.h"

#include <algorithm>
#include <array>

namespace quirven::movie {

namespace {

struct Premultiplied {
    double a, r, g, b; // 0..255
};

Premultiplied premultiply(Rgba c)
{
    double k = c.a / 255.0;
    return {double(c.a), c.r * k, c.g * k, c.b * k};
}

uint32_t pack(const Premultiplied& p)
{
    auto ch = [](double v) { return uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
    uint32_t a = ch(p.a);
    // A premultiplied channel never exceeds its alpha.
    auto under = [a, &ch](double v) { return std::min(ch(v), a); };
    return a << 24 | under(p.r) << 16 | under(p.g) << 8 | under(p.b);
}

double toLinear(double c)
{
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double toDisplay(double c)
{
    c = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return c * 255;
}

// A stop's colour in linear light, worked out once a ramp rather than for
// every entry between two stops.
struct LinearColor {
    double r = 0, g = 0, b = 0, a = 0;
};

LinearColor linearOf(Rgba c)
{
    return {toLinear(c.r), toLinear(c.g), toLinear(c.b), double(c.a)};
}

// In linear light the colours meet there; alpha blends as it stands.
uint32_t blendInLinearLight(const LinearColor& from, const LinearColor& to, double t)
{
    auto mix = [t](double x, double y) { return toDisplay(x + (y - x) * t); };
    double a = from.a + (to.a - from.a) * t;
    double k = a / 255;
    return pack({a, mix(from.r, to.r) * k, mix(from.g, to.g) * k, mix(from.b, to.b) * k});
}

// 2^32 / span, rounded up, for spans 1..255: a numerator below 2^17 times
// it, shifted down 32, is its quotient exactly (the error stays below
// 2^-15, under the 1/span a remainder leaves). Four divisions an entry were
// most of the time a ramp took, and a first frame makes hundreds of ramps.
constexpr auto reciprocals = [] {
    std::array<uint64_t, rampSize> r{};
    for (uint64_t span = 1; span < rampSize; ++span)
        r[span] = (uint64_t(1) << 32) / span + 1;
    return r;
}();

// Premultiplied colours `d` of `span` steps from x towards y, rounded.
uint32_t blendPremultiplied(uint32_t x, uint32_t y, int d, int span)
{
    const uint64_t reciprocal = reciprocals[size_t(span)];
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        int from = int((x >> shift) & 0xff), to = int((y >> shift) & 0xff);
        out |= uint32_t((uint64_t(from * (span - d) + to * d + span / 2) * reciprocal) >> 32) << shift;
    }
    return out;
}

} // namespace

GradientRamp gradientRamp(const Gradient& gradient, const ColorTransform& colors)
{
    GradientRamp ramp;
    const GradientStops& stops = gradient.stops;
    if (stops.empty()) {
        ramp.fill(pack(premultiply(colors.apply(Rgba{0, 0, 0, 255}))));
        return ramp;
    }
    std::array<uint32_t, GradientStops::capacity> premultiplied;
    std::array<LinearColor, GradientStops::capacity> linear;
    const bool linearLight = gradient.interpolation == Interpolation::Linear;
    for (size_t i = 0; i < stops.size(); ++i) {
        const Rgba color = colors.apply(stops[i].color);
        premultiplied[i] = pack(premultiply(color));
        if (linearLight)
            linear[i] = linearOf(color);
    }
    size_t current = 0;
    for (int k = 0; k < rampSize; ++k) {
        if (k > stops[current].ratio && current + 1 < stops.size())
            ++current;
        const int ratio = stops[current].ratio;
        if (current == 0 || k >= ratio) {
            ramp[size_t(k)] = premultiplied[current];
            continue;
        }
        // The walk passed the previous stop's ratio to get here, so that
        // ratio lies below k and k below this one's.
        const int previous = stops[current - 1].ratio;
        ramp[size_t(k)] = linearLight
            ? blendInLinearLight(linear[current - 1], linear[current], double(k - previous) / (ratio - previous))
            : blendPremultiplied(premultiplied[current - 1], premultiplied[current], k - previous, ratio - previous);
    }
    return ramp;
}

bool isUniform(const GradientRamp& ramp)
{
    return std::all_of(ramp.begin(), ramp.end(), [&](uint32_t c) { return c == ramp.front(); });
}

} // namespace quirven::movie
