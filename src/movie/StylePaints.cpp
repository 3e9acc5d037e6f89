/*
 * Turns fill and line styles into Paints under a colour transform. Solid colours come out
 * premultiplied. A gradient's stops become a ramp with strictly rising positions, refined for
 * linear-light blending when asked. They also become a 256-entry premultiplied table that
 * SpanFiller indexes. Bitmaps come from the caller's lookup, and a default Paint means nothing to
 * paint.
 */
#include "movie/StylePaints.h"

#include <cmath>

namespace quirven::movie {

namespace {

constexpr int tableLast = 255;

QRgb rgbaOf(Rgba c)
{
    return qRgba(c.r, c.g, c.b, c.a);
}

// Each colour channel is decoded from sRGB to linear light, interpolated and re-encoded; alpha is
// interpolated directly. Black to white at t = 0.5 gives about 188, not 128.
QRgb toLinearDisplay(QRgb a, QRgb b, double t)
{
    auto toLinear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto toSrgb = [](double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; };
    auto mix = [&](int x, int y) {
        double l = toLinear(x / 255.0) + (toLinear(y / 255.0) - toLinear(x / 255.0)) * t;
        return int(std::lround(std::clamp(toSrgb(l), 0.0, 1.0) * 255));
    };
    int alpha = int(std::lround(qAlpha(a) + (qAlpha(b) - qAlpha(a)) * t));
    return qRgba(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)), alpha);
}

std::vector<RampStop> rampOf(const Gradient& g, const ColorTransform& colors)
{
    std::vector<RampStop> ramp;
    // A stop placed before its predecessor takes the predecessor's place,
    // which turns the pair into a hard edge; equal places are set a hair
    // apart so that each colour keeps its side.
    double last = -1;
    for (const auto& s : g.stops) {
        // Each position is at least the last plus 1e-5 and at most 1. A stop overwrites the
        // previous colour only when that cap stops the nudge, so two stops at ratio 255 leave one
        // stop at 1.0 with the later colour.
        double position = std::min(1.0, std::max(s.ratio / 255.0, last + 1e-5));
        QRgb color = rgbaOf(colors.apply(s.color));
        if (position <= last)
            ramp.back().color = color;
        else
            ramp.push_back({position, color});
        last = position;
    }
    if (g.interpolation == Interpolation::Linear && ramp.size() > 1) {
        // Blending in linear light, approximated with extra stops between
        // each pair that are then blended in display space.
        std::vector<RampStop> fine;
        // Eight stops per pair, from k/8 = 0 up to 7/8, then the final stop itself, so three stops
        // become seventeen.
        for (size_t i = 0; i + 1 < ramp.size(); ++i) {
            constexpr int steps = 8;
            for (int k = 0; k < steps; ++k) {
                double t = double(k) / steps;
                fine.push_back({ramp[i].position + (ramp[i + 1].position - ramp[i].position) * t,
                                toLinearDisplay(ramp[i].color, ramp[i + 1].color, t)});
            }
        }
        fine.push_back(ramp.back());
        ramp = std::move(fine);
    }
    return ramp;
}

// Interpolates each of the four bytes separately, alpha included.
uint32_t mix(uint32_t a, uint32_t b, float t)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        float x = float((a >> shift) & 0xff), y = float((b >> shift) & 0xff);
        // Rounded by adding a half: the value is never negative.
        out |= uint32_t(x + (y - x) * t + 0.5f) << shift;
    }
    return out;
}

// Blended between stops in premultiplied form, as Qt's gradients are.
std::shared_ptr<const GradientTable> tableOf(const std::vector<RampStop>& ramp)
{
    auto table = std::make_shared<GradientTable>();
    // An empty ramp leaves the table as constructed.
    if (ramp.empty())
        return table;
    std::vector<uint32_t> premultiplied(ramp.size());
    for (size_t i = 0; i < ramp.size(); ++i)
        premultiplied[i] = qPremultiply(ramp[i].color);
    size_t next = 0;
    // Entry k samples position k/255, and next advances to the first stop at or past it. Entries
    // before the first stop or after the last therefore repeat that stop's colour.
    for (int k = 0; k <= tableLast; ++k) {
        double at = double(k) / tableLast;
        while (next < ramp.size() && ramp[next].position < at)
            ++next;
        uint32_t color;
        if (next == 0)
            color = premultiplied.front();
        else if (next == ramp.size())
            color = premultiplied.back();
        else {
            const double from = ramp[next - 1].position, span = ramp[next].position - from;
            // Here from < at ≤ ramp[next].position, so the fraction lies in (0, 1]; the span test
            // guards only against equal positions.
            color = mix(premultiplied[next - 1], premultiplied[next], span > 0 ? float((at - from) / span) : 1.0f);
        }
        table->colors[size_t(k)] = color;
    }
    return table;
}

Paint solid(Rgba color)
{
    Paint paint;
    paint.kind = Paint::Kind::Solid;
    paint.color = qPremultiply(rgbaOf(color));
    return paint;
}

} // namespace

Paint paintOf(const FillStyle& fill, const ColorTransform& colors, const BitmapLookup& bitmaps)
{
    switch (fill.kind) {
    case FillKind::Solid: return solid(colors.apply(fill.color));
    case FillKind::LinearGradient:
    case FillKind::RadialGradient:
    case FillKind::FocalGradient: {
        const GradientStops& stops = fill.gradient.stops;
        // No stops paint nothing and one stop is a plain colour, so a table always blends two or
        // more stops.
        if (stops.empty())
            return {};
        if (stops.size() == 1)
            return solid(colors.apply(stops[0].color));
        Paint paint;
        // Focal gradients take the radial kind and differ only by focal, clamped to [-1, 1].
        paint.kind = fill.kind == FillKind::LinearGradient ? Paint::Kind::LinearGradient : Paint::Kind::RadialGradient;
        paint.ramp = rampOf(fill.gradient, colors);
        paint.table = tableOf(paint.ramp);
        paint.spread = fill.gradient.spread;
        paint.focal = std::clamp(fill.gradient.focalPoint, -1.0, 1.0);
        paint.matrix = fill.matrix.toQTransform();
        return paint;
    }
    case FillKind::Bitmap: {
        Paint paint;
        paint.bitmap = bitmaps(fill.bitmapId, colors);
        // A bitmap the lookup cannot supply gives a default Paint rather than a bitmap paint with
        // no image.
        if (paint.bitmap.isNull())
            return {};
        paint.kind = Paint::Kind::Bitmap;
        paint.matrix = fill.matrix.toQTransform();
        paint.smoothed = fill.bitmapSmoothed;
        paint.repeats = fill.bitmapRepeats;
        return paint;
    }
    }
    return {};
}

Paint paintOf(const LineStyle& line, const ColorTransform& colors, const BitmapLookup& bitmaps)
{
    // A line with a fill style paints through that fill; otherwise its plain colour is used.
    return line.hasFill ? paintOf(line.fill, colors, bitmaps) : solid(colors.apply(line.color));
}

} // namespace quirven::movie
