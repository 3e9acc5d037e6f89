#pragma once

#include <QColor>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cstdint>

namespace quirven::movie {

// Lengths on the stage are in twips, the format's native unit: twentieths of a pixel.
inline constexpr double StageTwipsPerPixel = 20.0;

// Signed 16.16 fixed point (matrix scales and rotations).
struct Fixed16 {
    int32_t raw = 0;
    constexpr double toDouble() const { return raw / 65536.0; }
};

// Signed 8.8 fixed point (frame rate, colour transform factors, focal points).
struct Fixed8 {
    int16_t raw = 0;
    constexpr double toDouble() const { return raw / 256.0; }
};

struct TwipsRect {
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    constexpr int32_t width() const { return xMax - xMin; }
    constexpr int32_t height() const { return yMax - yMin; }
    QRectF toQRectF() const { return QRectF(xMin, yMin, double(xMax) - xMin, double(yMax) - yMin); }
    friend constexpr bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    QColor toQColor() const { return QColor(r, g, b, a); }
    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

// An affine transform as the format stores it: scale and skew in 16.16,
// translation in twips. x' = scaleX*x + skew1*y + tx, y' = skew0*x + scaleY*y + ty.
struct Matrix {
    double scaleX = 1, skew0 = 0, skew1 = 0, scaleY = 1;
    double translateX = 0, translateY = 0;

    QTransform toQTransform() const { return QTransform(scaleX, skew0, skew1, scaleY, translateX, translateY); }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

inline Matrix lerp(const Matrix& a, const Matrix& b, double t)
{
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return {mix(a.scaleX, b.scaleX), mix(a.skew0, b.skew0), mix(a.skew1, b.skew1),
            mix(a.scaleY, b.scaleY), mix(a.translateX, b.translateX), mix(a.translateY, b.translateY)};
}

inline Rgba lerp(Rgba a, Rgba b, double t)
{
    auto mix = [t](uint8_t x, uint8_t y) { return uint8_t(std::clamp(x + (y - x) * t + 0.5, 0.0, 255.0)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Colour transform: multiply terms in 8.8 (256 = identity) and add terms,
// applied per channel and clamped to 0..255.
struct ColorTransform {
    int32_t multR = 256, multG = 256, multB = 256, multA = 256;
    int32_t addR = 0, addG = 0, addB = 0, addA = 0;

    // All eight, in one list to hash or order by.
    std::array<int32_t, 8> terms() const { return {multR, multG, multB, multA, addR, addG, addB, addA}; }
    bool isIdentity() const
    {
        return multR == 256 && multG == 256 && multB == 256 && multA == 256 && addR == 0 && addG == 0
            && addB == 0 && addA == 0;
    }
    Rgba apply(Rgba c) const
    {
        auto ch = [](int v, int mult, int add) { return uint8_t(std::clamp((v * mult >> 8) + add, 0, 255)); };
        return {ch(c.r, multR, addR), ch(c.g, multG, addG), ch(c.b, multB, addB), ch(c.a, multA, addA)};
    }
    // The transform of a child seen through its parent's.
    ColorTransform then(const ColorTransform& outer) const
    {
        ColorTransform r;
        r.multR = multR * outer.multR >> 8;
        r.multG = multG * outer.multG >> 8;
        r.multB = multB * outer.multB >> 8;
        r.multA = multA * outer.multA >> 8;
        r.addR = (addR * outer.multR >> 8) + outer.addR;
        r.addG = (addG * outer.multG >> 8) + outer.addG;
        r.addB = (addB * outer.multB >> 8) + outer.addB;
        r.addA = (addA * outer.multA >> 8) + outer.addA;
        return r;
    }
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace quirven::movie
