#pragma once

#include "movie/geometry/GradientRamp.h"
#include "movie/geometry/SharedTransform.h"
#include "movie/model/Styles.h"

#include <QImage>

#include <cstdint>
#include <memory>

namespace quirven::movie {

// A fill or line style resolved under a colour transform into what is laid
// on pixels. Made once per style and transform by the renderer and never
// changed: the coverage path reads it directly, and Qt gets a brush made
// from it where Qt draws.
struct Paint {
    enum class Kind : uint8_t { None, Solid, LinearGradient, RadialGradient, Bitmap };
    Kind kind = Kind::None;
    uint32_t color = 0; // Solid: premultiplied ARGB
    // Gradients: the ramp, how it spreads past its ends, and for radial
    // ones the focal point on the x axis of the unit circle.
    std::shared_ptr<const GradientRamp> ramp;
    SpreadMode spread = SpreadMode::Pad;
    double focal = 0;
    // From the gradient's square (32768 twips wide, centred on 0) or the
    // bitmap's pixels to the shape's space.
    SharedTransform matrix;
    QImage bitmap; // colour transform applied
    bool smoothed = true;
    bool repeats = true;

    bool paintsNothing() const { return kind == Kind::None; }
};

// The format's gradients live in a square 32768 twips wide centred on 0.
constexpr double gradientHalfSide = 16384.0;

} // namespace quirven::movie
