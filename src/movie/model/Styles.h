#pragma once

#include "movie/model/Units.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace quirven::movie {

enum class SpreadMode : uint8_t { Pad = 0, Reflect = 1, Repeat = 2 };
enum class Interpolation : uint8_t { Normal = 0, Linear = 1 };

struct GradientStop {
    uint8_t ratio = 0;
    Rgba color;
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

// A gradient's stops, held in place: the format counts them in four bits,
// and a heap block per gradient showed in load profiles.
class GradientStops {
public:
    static constexpr size_t capacity = 15;
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void resize(size_t n)
    {
        n = std::min(n, capacity);
        for (size_t i = size_; i < n; ++i)
            stops_[i] = GradientStop{};
        size_ = uint8_t(n);
    }
    GradientStop& operator[](size_t i) { return stops_[i]; }
    const GradientStop& operator[](size_t i) const { return stops_[i]; }
    const GradientStop& front() const { return stops_[0]; }
    const GradientStop& back() const { return stops_[size_ - 1]; }
    GradientStop* begin() { return stops_.data(); }
    GradientStop* end() { return stops_.data() + size_; }
    const GradientStop* begin() const { return stops_.data(); }
    const GradientStop* end() const { return stops_.data() + size_; }
    friend bool operator==(const GradientStops& a, const GradientStops& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<GradientStop, capacity> stops_{};
    uint8_t size_ = 0;
};

struct Gradient {
    SpreadMode spread = SpreadMode::Pad;
    Interpolation interpolation = Interpolation::Normal;
    GradientStops stops;
    double focalPoint = 0; // -1..1 along the x axis of the gradient square
};

enum class FillKind : uint8_t { Solid, LinearGradient, RadialGradient, FocalGradient, Bitmap };

struct FillStyle {
    FillKind kind = FillKind::Solid;
    Rgba color;
    Matrix matrix; // gradient square or bitmap pixels to shape space
    Gradient gradient;
    uint16_t bitmapId = 0;
    bool bitmapRepeats = true;
    bool bitmapSmoothed = true;
};

enum class CapStyle : uint8_t { Round = 0, None = 1, Square = 2 };
enum class JoinStyle : uint8_t { Round = 0, Bevel = 1, Miter = 2 };

struct LineStyle {
    uint16_t width = 0; // twips; thinner than a pixel still draws a hairline
    Rgba color;
    CapStyle startCap = CapStyle::Round;
    CapStyle endCap = CapStyle::Round;
    JoinStyle join = JoinStyle::Round;
    double miterLimit = 3;
    bool scaleHorizontally = true;
    bool scaleVertically = true;
    bool hasFill = false;
    FillStyle fill;
};

// The two ends of a morph shape's style, blended by the placement's ratio.
struct MorphFillStyle {
    FillStyle start, end;
};
struct MorphLineStyle {
    LineStyle start, end;
};

FillStyle lerp(const FillStyle& a, const FillStyle& b, double t);
LineStyle lerp(const LineStyle& a, const LineStyle& b, double t);

} // namespace quirven::movie
