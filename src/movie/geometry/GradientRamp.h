#pragma once

#include "movie/model/Styles.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace quirven::movie {

// How a gradient fill turns into colours, independent of any drawing
// library: the ramp of 256 colours its parameter indexes, where spread
// modes send a parameter outside 0..1, and the parameter of a point in a
// focal gradient.

inline constexpr int rampSize = 256;

// Premultiplied ARGB (as QImage's ARGB32_Premultiplied holds it), entry k
// standing for ratio k.
using GradientRamp = std::array<uint32_t, rampSize>;

// The ramp after the colour transform, which applies to each stop before
// the stops are blended. Stops are taken in their stored order whatever
// their ratios: a walk from ratio 0 to 255 moves on to the next stop once
// it has passed the current stop's ratio, one stop per step, so a stop
// whose ratio lies behind the walk is reached at once and blended to
// nothing, and the walk can end before the last stops. Between two stops
// colours blend in premultiplied form, in linear light for the linear
// interpolation mode. A gradient without stops is opaque black.
GradientRamp gradientRamp(const Gradient& gradient, const ColorTransform& colors);

// True when every entry is the same colour (one stop, or none).
bool isUniform(const GradientRamp& ramp);

// Where a parameter lands in 0..1 once spread past the ramp's ends: pad
// holds the end colours, reflect mirrors the ramp at every end, repeat
// starts it again. Written without floor(), which is a library call on the
// baseline instruction set, and clamped first so that the whole part fits
// an int; NaN lands on the ramp's start.
template <SpreadMode spread>
inline float spreadParameter(float t)
{
    t = t > -65536.0f ? (t < 65536.0f ? t : 65536.0f) : -65536.0f;
    if constexpr (spread == SpreadMode::Repeat) {
        t -= float(int(t));
        t = t < 0 ? t + 1 : t;
    } else if constexpr (spread == SpreadMode::Reflect) {
        t = std::abs(t);
        t -= 2.0f * float(int(t * 0.5f));
        t = t > 1 ? 2 - t : t;
    }
    return t > 0 ? (t < 1 ? t : 1) : 0;
}

// The ramp entry nearest a parameter.
template <SpreadMode spread>
inline int rampIndex(float t)
{
    return int(spreadParameter<spread>(t) * (rampSize - 1) + 0.5f);
}

// A focal gradient's circles grow from the focal point (radius 0) to the
// gradient's circle (radius 1, centred on the origin); a point's parameter
// is the radius of the circle through it, past 1 outside the gradient's
// circle. The focal point lies on the x axis at the stored ratio of the
// radius, kept a hair inside the circle so that every point has a circle.
inline constexpr double maxFocalRatio = 0.999;

inline double focalRatio(double stored)
{
    return std::clamp(stored, -maxFocalRatio, maxFocalRatio);
}

// The parameter of the point (fx + dx, fy + dy) for the focal point
// (fx, fy), all in radii; `a` is 1 - fx² - fy², `inverseA` its inverse.
inline float focalParameter(float dx, float dy, float fx, float fy, float a, float inverseA)
{
    float b = dx * fx + dy * fy;
    float root = std::sqrt(std::max(0.0f, b * b + a * (dx * dx + dy * dy)));
    return (b + root) * inverseA;
}

} // namespace quirven::movie
