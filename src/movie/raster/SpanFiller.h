#pragma once

#include "movie/geometry/Paint.h"

#include <QTransform>

#include <cstdint>

namespace quirven::movie {

// Lays a paint, scaled by coverage, on rows of premultiplied ARGB pixels: a
// solid colour, or a linear, radial or focal gradient. Bitmaps are left to
// Qt.
class SpanFiller {
public:
    static bool canFill(const Paint& paint)
    {
        return paint.kind == Paint::Kind::Solid || paint.kind == Paint::Kind::LinearGradient
            || paint.kind == Paint::Kind::RadialGradient;
    }
    enum class Op : uint8_t { Blend, Add };
    // `toDevice` maps the shape's space to device pixels.
    SpanFiller(const Paint& paint, const QTransform& toDevice);
    // False when the paint covers nothing (a gradient squashed flat).
    bool valid() const { return kind_ != Kind::None; }

    // Blends the paint, scaled by coverage, over row[x0 .. x1), where row
    // is the start of the image's scanline y.
    void fill(uint32_t* row, int y, int x0, int x1, const uint8_t* coverage) const;
    // Adds the paint scaled by coverage to sums[x0 .. x1) (premultiplied,
    // saturating): areas that share pixels are summed first and then laid
    // over the pixels once, so no background shows between them.
    void accumulate(uint32_t* sums, int y, int x0, int x1, const uint8_t* coverage) const;

private:
    enum class Kind : uint8_t { None, Solid, Linear, Radial };
    template <Op op>
    void apply(uint32_t* row, int y, int x0, int x1, const uint8_t* coverage) const;
    template <Op op>
    void fillSolid(uint32_t* row, int x0, int x1, const uint8_t* coverage) const;
    template <Op op, SpreadMode spread>
    void fillGradient(uint32_t* row, int y, int x0, int x1, const uint8_t* coverage) const;

    Kind kind_ = Kind::None;
    uint32_t color_ = 0;
    const GradientRamp* ramp_ = nullptr;
    SpreadMode spread_ = SpreadMode::Pad;
    QTransform fromDevice_; // device pixel to gradient space, in units of the gradient's half side
    double focal_ = 0;      // the focal point on the x axis, in the same units
};

} // namespace quirven::movie
