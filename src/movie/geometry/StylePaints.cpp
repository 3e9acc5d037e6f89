/*
 * Turns a fill or line style into a Paint as it looks under a colour transform. Solid colours are
 * transformed, then premultiplied. Gradients get their ramp built through the transform, and
 * bitmaps are fetched through the caller's lookup. A style that cannot be drawn, such as a missing
 * bitmap, gives a default Paint.
 */
#include "movie/geometry/StylePaints.h"

namespace quirven::movie {

namespace {

QRgb rgbaOf(Rgba c)
{
    return qRgba(c.r, c.g, c.b, c.a);
}

} // namespace

Paint solidPaint(Rgba color)
{
    Paint paint;
    paint.kind = Paint::Kind::Solid;
    paint.color = qPremultiply(rgbaOf(color));
    return paint;
}

Paint paintOf(const FillStyle& fill, const ColorTransform& colors, const BitmapLookup& bitmaps)
{
    switch (fill.kind) {
    case FillKind::Solid: return solidPaint(colors.apply(fill.color));
    case FillKind::LinearGradient:
    case FillKind::RadialGradient:
    case FillKind::FocalGradient: {
        auto ramp = std::make_shared<const GradientRamp>(gradientRamp(fill.gradient, colors));
        Paint paint;
        // A ramp of one colour throughout is drawn as a plain solid in that colour, with no matrix
        // or spread to set up.
        if (isUniform(*ramp)) {
            paint.kind = Paint::Kind::Solid;
            paint.color = ramp->front();
            return paint;
        }
        // A focal gradient is drawn as a radial one, set apart only by its focal ratio.
        paint.kind = fill.kind == FillKind::LinearGradient ? Paint::Kind::LinearGradient : Paint::Kind::RadialGradient;
        paint.ramp = std::move(ramp);
        paint.spread = fill.gradient.spread;
        paint.focal = focalRatio(fill.gradient.focalPoint);
        paint.matrix = fill.matrix.toQTransform();
        return paint;
    }
    case FillKind::Bitmap: {
        Paint paint;
        paint.bitmap = bitmaps(fill.bitmapId, colors);
        // A missing bitmap gives the default Paint, not a bitmap paint with an empty image.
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
    return line.hasFill ? paintOf(line.fill, colors, bitmaps) : solidPaint(colors.apply(line.color));
}

} // namespace quirven::movie
