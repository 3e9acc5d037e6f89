/*
 * Turns a gradient's stops, each passed through a colour transform, into a ramp of packed
 * premultiplied ARGB words, one per index up to rampSize. A single walk over the indices moves to
 * the next stop once an index passes the current stop's ratio. Indices before the first stop, or
 * at or past the current stop's ratio, take that stop's colour flat; the rest blend from the stop
 * before. isUniform reports whether every entry equals the first.
 */
#include "movie/GradientRamp.h"

#include <algorithm>

namespace quirven::movie {

namespace {

struct Premultiplied {
    double a, r, g, b; // 0..255
};

Premultiplied premultiply(Rgba c)
{
    // With alpha 128 and red 255, k is about 0.502, so red becomes about 128.
    double k = c.a / 255.0;
    return {double(c.a), c.r * k, c.g * k, c.b * k};
}

uint32_t pack(const Premultiplied& p)
{
    // Each channel is rounded and clamped to 0..255, then colour channels are capped at the alpha,
    // so a red of 129.6 under alpha 128 packs as 128.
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

uint32_t blend(Rgba from, Rgba to, double t, Interpolation interpolation)
{
    if (interpolation == Interpolation::Linear) {
        // The colours meet in linear light; alpha blends as it stands.
        auto mix = [t](uint8_t x, uint8_t y) { return toDisplay(toLinear(x) + (toLinear(y) - toLinear(x)) * t); };
        double a = from.a + (to.a - from.a) * t;
        double k = a / 255;
        return pack({a, mix(from.r, to.r) * k, mix(from.g, to.g) * k, mix(from.b, to.b) * k});
    }
    Premultiplied x = premultiply(from), y = premultiply(to);
    auto mix = [t](double p, double q) { return p + (q - p) * t; };
    return pack({mix(x.a, y.a), mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b)});
}

} // namespace

GradientRamp gradientRamp(const Gradient& gradient, const ColorTransform& colors)
{
    GradientRamp ramp;
    const GradientStops& stops = gradient.stops;
    if (stops.empty()) {
        // With no stops, the whole ramp is opaque black after the transform.
        ramp.fill(pack(premultiply(colors.apply(Rgba{0, 0, 0, 255}))));
        return ramp;
    }
    std::array<Rgba, GradientStops::capacity> transformed;
    for (size_t i = 0; i < stops.size(); ++i)
        transformed[i] = colors.apply(stops[i].color);
    size_t current = 0;
    for (int k = 0; k < rampSize; ++k) {
        if (k > stops[current].ratio && current + 1 < stops.size())
            ++current;
        const int ratio = stops[current].ratio;
        if (current == 0 || k >= ratio) {
            ramp[size_t(k)] = pack(premultiply(transformed[current]));
            continue;
        }
        // The walk passed the previous stop's ratio to get here, so that
        // ratio lies below k and k below this one's.
        const int previous = stops[current - 1].ratio;
        // With stops at 64 and 192, index 65 has moved the walk to the second stop, so t = (65 -
        // 64) / 128.
        double t = double(k - previous) / (ratio - previous);
        ramp[size_t(k)] = blend(transformed[current - 1], transformed[current], t, gradient.interpolation);
    }
    return ramp;
}

bool isUniform(const GradientRamp& ramp)
{
    return std::all_of(ramp.begin(), ramp.end(), [&](uint32_t c) { return c == ramp.front(); });
}

} // namespace quirven::movie
