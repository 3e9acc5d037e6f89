#pragma once

#include "movie/GradientRamp.h"

#include <QBrush>
#include <QTransform>

#include <array>
#include <cstdint>
#include <memory>

namespace quirven::movie {

// A gradient's ramp (GradientRamp.h), which gradient brushes index.
struct GradientTable {
    GradientRamp colors{};
};

// Paints coverage rows with a brush over premultiplied ARGB pixels: a solid
// colour, or a linear, radial or focal gradient of the format's square
// gradient space (32768 twips wide, centred on 0). Other brushes (bitmaps)
// are left to Qt.
class SpanFiller {
public:
    static bool canFill(const QBrush& brush);
    // `toDevice` maps the brush's space (before the brush's own transform)
    // to device pixels; `table` is required for gradients.
    SpanFiller(const QBrush& brush, const QTransform& toDevice, const GradientTable* table);
    // False when the brush paints nothing (a brush space squashed flat).
    bool valid() const { return kind_ != Kind::None; }

    // Blends the brush, scaled by coverage, over row[x0 .. x1), where row
    // is the start of the image's scanline y.
    void fill(uint32_t* row, int y, int x0, int x1, const uint8_t* coverage) const;

private:
    enum class Kind : uint8_t { None, Solid, Linear, Radial };
    void fillSolid(uint32_t* row, int x0, int x1, const uint8_t* coverage) const;
    template <QGradient::Spread spread>
    void fillGradient(uint32_t* row, int y, int x0, int x1, const uint8_t* coverage) const;

    Kind kind_ = Kind::None;
    uint32_t color_ = 0;
    const GradientTable* table_ = nullptr;
    QGradient::Spread spread_ = QGradient::PadSpread;
    QTransform fromDevice_; // device pixel to gradient space, in units of the gradient's half side
    double focal_ = 0, focalY_ = 0; // the focal point, in the same units
};

} // namespace quirven::movie
