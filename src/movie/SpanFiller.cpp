/*
 * Fills runs of premultiplied ARGB pixels with a brush, each pixel weighted by a coverage byte.
 * The constructor settles the brush once. A solid colour is premultiplied. A gradient becomes an
 * inverted affine map from device pixels into a space where a linear gradient's parameter is the
 * first coordinate, or where a radial gradient's circle has radius 1. fill() dispatches on that
 * kind and on the spread to a template that computes table indices per chunk and hands colours and
 * coverage to blendRun. The table is held by pointer, so it must stay alive while fill() is
 * called.
 */
#include "movie/SpanFiller.h"

#include "movie/GradientRamp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quirven::movie {

namespace {

constexpr int tableLast = 255;

// Each channel of a premultiplied pixel times a / 255, rounded, two
// channels at a time in the spare bits between them.
inline uint32_t scale(uint32_t pixel, uint32_t a)
{
    // Red and blue sit in bits 0–7 and 16–23, and times a ≤ 255 each stays within 16 bits, so
    // neither carries into the other. Adding 128 and then taking (x + (x >> 8)) >> 8 divides by
    // 255, rounded. For channel 255 with a = 255 this gives 65153, plus 254, shifted down to 255.
    uint32_t rb = (pixel & 0x00ff00ffu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    // Alpha and green are shifted down into the same lanes and worked the same way. The mask
    // leaves them in the high bytes instead of shifting them back.
    uint32_t ag = ((pixel >> 8) & 0x00ff00ffu) * a + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// Source-over for premultiplied pixels: the source plus the destination times the source's
// remaining transparency. With premultiplied input no channel passes 255, so nothing carries into
// the next channel.
inline uint32_t over(uint32_t source, uint32_t destination)
{
    return source + scale(destination, 255 - (source >> 24));
}

inline void blend(uint32_t& pixel, uint32_t color, uint8_t coverage)
{
    // A fully covered opaque colour replaces the pixel outright; otherwise the colour is first
    // weakened by coverage and then laid over the pixel.
    if (coverage == 255)
        pixel = (color >> 24) == 255 ? color : over(color, pixel);
    else
        pixel = over(scale(color, coverage), pixel);
}

// Blends colours[0 .. n) scaled by coverage over pixels[0 .. n), four at a
// time where the instruction set allows; the same arithmetic as blend().
void blendRun(uint32_t* pixels, const uint32_t* colors, const uint8_t* coverage, int n)
{
    // Shared by both loops, so the scalar loop finishes the last n mod 4 pixels, or all of them
    // without SSE2.
    int k = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80), full = _mm_set1_epi16(0xff);
    // The scalar scale() applied per 16-bit lane; 255 × 255 + 128 still fits an unsigned lane, and
    // the shifts are logical.
    auto scale16 = [&](__m128i x, __m128i a) {
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(x, a), half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    // Copies lane 3 of each pixel, its alpha in ARGB byte order, into all four of that pixel's
    // lanes.
    auto alphas = [](__m128i x) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    };
    for (; k + 4 <= n; k += 4) {
        uint32_t four;
        // Four coverage bytes are read as one word with no alignment assumption. All zero leaves
        // the four pixels untouched, as the scalar loop skips them.
        std::memcpy(&four, coverage + k, 4);
        if (!four)
            continue;
        __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero);
        // Each coverage value is doubled twice, so cLo holds four lanes of pixel 0's coverage then
        // four of pixel 1's, and cHi the same for pixels 2 and 3, matching the unpacked pixel
        // halves.
        c = _mm_unpacklo_epi16(c, c);
        __m128i cLo = _mm_unpacklo_epi32(c, c), cHi = _mm_unpackhi_epi32(c, c);
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colors + k));
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + k));
        __m128i sLo = scale16(_mm_unpacklo_epi8(src, zero), cLo), sHi = scale16(_mm_unpackhi_epi8(src, zero), cHi);
        // The destination is scaled by 255 minus the alpha of the coverage-scaled source, as
        // over() does after scale().
        __m128i dLo = scale16(_mm_unpacklo_epi8(dst, zero), _mm_sub_epi16(full, alphas(sLo)));
        __m128i dHi = scale16(_mm_unpackhi_epi8(dst, zero), _mm_sub_epi16(full, alphas(sHi)));
        __m128i out = _mm_packus_epi16(_mm_add_epi16(sLo, dLo), _mm_add_epi16(sHi, dHi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + k), out);
    }
#endif
    for (; k < n; ++k)
        if (coverage[k])
            blend(pixels[k], colors[k], coverage[k]);
}

inline uint32_t premultiplied(const QColor& c)
{
    return qPremultiply(c.rgba());
}

// The spread modes' rule, for Qt's names of them.
template <QGradient::Spread spread>
inline int tableIndex(float t)
{
    constexpr SpreadMode mode = spread == QGradient::RepeatSpread ? SpreadMode::Repeat
        : spread == QGradient::ReflectSpread                      ? SpreadMode::Reflect
                                                                  : SpreadMode::Pad;
    return rampIndex<mode>(t);
}

} // namespace

// Only solid brushes and gradients in logical coordinate mode are filled here; any other style or
// gradient coordinate mode returns false.
bool SpanFiller::canFill(const QBrush& brush)
{
    switch (brush.style()) {
    case Qt::SolidPattern: return true;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
        return brush.gradient()->coordinateMode() == QGradient::LogicalMode;
    default: return false;
    }
}

// Every early return leaves kind_ at None, so valid() reports that nothing will be painted.
SpanFiller::SpanFiller(const QBrush& brush, const QTransform& toDevice, const GradientTable* table)
{
    if (brush.style() == Qt::SolidPattern) {
        color_ = premultiplied(brush.color());
        kind_ = Kind::Solid;
        return;
    }
    const QGradient* gradient = brush.gradient();
    if (!gradient || !table || !canFill(brush))
        return;
    bool invertible = false;
    // Qt multiplies row vectors, so a point goes through the brush's transform and then through
    // toDevice; the inverse takes a device pixel back to gradient space. A projective result is
    // refused because fillGradient steps along a row by a constant du and dv.
    QTransform fromDevice = (brush.transform() * toDevice).inverted(&invertible);
    if (!invertible || fromDevice.type() == QTransform::TxProject)
        return;
    table_ = table;
    spread_ = gradient->spread();
    if (gradient->type() == QGradient::LinearGradient) {
        const auto* linear = static_cast<const QLinearGradient*>(gradient);
        QPointF along = linear->finalStop() - linear->start();
        double length2 = QPointF::dotProduct(along, along);
        if (!(length2 > 0))
            return;
        // The parameter is the distance along the axis: a projection,
        // folded into the matrix as its first column.
        double ax = along.x() / length2, ay = along.y() / length2;
        // t = ((x, y) − start) · along / |along|², written as ax·x + ay·y + c; QTransform(ax, 0,
        // ay, 0, c, 0) puts that into u and zero into v. For example, start (0, 0) and final stop
        // (100, 0) give ax = 0.01, so x = 50 gives u = 0.5.
        double c = -QPointF::dotProduct(linear->start(), QPointF(ax, ay));
        fromDevice_ = fromDevice
            * QTransform(ax, 0, ay, 0, c, 0);
        kind_ = Kind::Linear;
        return;
    }
    if (gradient->type() == QGradient::RadialGradient) {
        const auto* radial = static_cast<const QRadialGradient*>(gradient);
        double radius = radial->radius();
        if (!(radius > 0))
            return;
        // In units of the radius around the centre; the focal point kept a
        // hair inside the circle, as Qt keeps it.
        fromDevice_ = fromDevice * QTransform::fromTranslate(-radial->center().x(), -radial->center().y())
            * QTransform::fromScale(1 / radius, 1 / radius);
        focal_ = (radial->focalPoint().x() - radial->center().x()) / radius;
        focalY_ = (radial->focalPoint().y() - radial->center().y()) / radius;
        double reach = std::hypot(focal_, focalY_);
        // Scaling both by maxFocalRatio / reach keeps the direction and sets the distance to
        // maxFocalRatio.
        if (reach > maxFocalRatio) {
            focal_ *= maxFocalRatio / reach;
            focalY_ *= maxFocalRatio / reach;
        }
        kind_ = Kind::Radial;
    }
}

void SpanFiller::fill(uint32_t* row, int y, int x0, int x1, const uint8_t* coverage) const
{
    switch (kind_) {
    case Kind::None: return;
    case Kind::Solid: fillSolid(row, x0, x1, coverage); return;
    case Kind::Linear:
    case Kind::Radial:
        switch (spread_) {
        case QGradient::RepeatSpread: fillGradient<QGradient::RepeatSpread>(row, y, x0, x1, coverage); return;
        case QGradient::ReflectSpread: fillGradient<QGradient::ReflectSpread>(row, y, x0, x1, coverage); return;
        case QGradient::PadSpread: fillGradient<QGradient::PadSpread>(row, y, x0, x1, coverage); return;
        }
    }
}

void SpanFiller::fillSolid(uint32_t* row, int x0, int x1, const uint8_t* coverage) const
{
    constexpr int chunk = 64;
    uint32_t colors[chunk];
    std::fill_n(colors, chunk, color_);
    const bool opaque = (color_ >> 24) == 255;
    for (int start = x0; start < x1; start += chunk) {
        // Only a full 64-pixel chunk can take the copy shortcut. A run of 150 splits into 64, 64
        // and 22, and the 22 is always blended.
        const int n = std::min(chunk, x1 - start);
        const uint8_t* cover = coverage + (start - x0);
        uint32_t* pixels = row + start;
        // Inside a shape whole runs are covered: an opaque colour is copied.
        if (opaque && n == chunk && std::all_of(cover, cover + n, [](uint8_t c) { return c == 255; }))
            std::fill_n(pixels, n, color_);
        else
            blendRun(pixels, colors, cover, n);
    }
}

template <QGradient::Spread spread>
void SpanFiller::fillGradient(uint32_t* row, int y, int x0, int x1, const uint8_t* coverage) const
{
    // The table indices of a chunk are found first, in a loop free of
    // branches, then blended where there is coverage.
    constexpr int chunk = 256;
    int index[chunk];
    uint32_t sampled[chunk];
    const auto& colors = table_->colors;
    // Qt samples brushes at pixel centres.
    const double py = y + 0.5;
    const float du = float(fromDevice_.m11()), dv = float(fromDevice_.m12());
    for (int start = x0; start < x1; start += chunk) {
        const int n = std::min(chunk, x1 - start);
        const double px = start + 0.5;
        // Each chunk's start is recomputed in double, so the float error from k × du grows over at
        // most 256 pixels.
        const float u0 = float(fromDevice_.m11() * px + fromDevice_.m21() * py + fromDevice_.dx());
        const float v0 = float(fromDevice_.m12() * px + fromDevice_.m22() * py + fromDevice_.dy());
        if (kind_ == Kind::Linear) {
            int k = 0;
#ifdef __SSE2__
            // Only pad spread has a vector path: t is clamped to [0, 1] and rounded to an index in
            // 0 .. 255.
            if constexpr (spread == QGradient::PadSpread) {
                const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
                const __m128 levels = _mm_set1_ps(float(tableLast)), roundHalf = _mm_set1_ps(0.5f);
                const __m128 steps = _mm_set_ps(3, 2, 1, 0);
                for (; k + 4 <= n; k += 4) {
                    __m128 kk = _mm_add_ps(_mm_set1_ps(float(k)), steps);
                    __m128 t = _mm_add_ps(_mm_set1_ps(u0), _mm_mul_ps(kk, _mm_set1_ps(du)));
                    t = _mm_min_ps(_mm_max_ps(t, zero), one);
                    __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(t, levels), roundHalf));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(index + k), i);
                }
            }
#endif
            for (; k < n; ++k)
                index[k] = tableIndex<spread>(u0 + float(k) * du);
        } else {
            // The circle through a point, among those from the focal point
            // out to the whole circle, whose radius is the parameter.
            const float fx = float(focal_), fy = float(focalY_);
            // With d = p − f, the circle centred at f(1 − t) with radius t passes through p where
            // |d + f t| = t. That gives t = (b + √(b² + a|d|²)) / a, with b = d · f and a = 1 −
            // |f|². With the focal point at the centre, a = 1 and b = 0, so t = |d|.
            const float a = 1 - fx * fx - fy * fy, inverseA = 1 / a;
            int k = 0;
#ifdef __SSE2__
            if constexpr (spread == QGradient::PadSpread) {
                // Four points at a time; max and min with NaN give their
                // second operand, so NaN lands on the table's start.
                const __m128 vfx = _mm_set1_ps(fx), vfy = _mm_set1_ps(fy), va = _mm_set1_ps(a);
                const __m128 vInverseA = _mm_set1_ps(inverseA), zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
                const __m128 levels = _mm_set1_ps(float(tableLast)), roundHalf = _mm_set1_ps(0.5f);
                const __m128 steps = _mm_set_ps(3, 2, 1, 0);
                for (; k + 4 <= n; k += 4) {
                    __m128 kk = _mm_add_ps(_mm_set1_ps(float(k)), steps);
                    __m128 dx = _mm_sub_ps(_mm_add_ps(_mm_set1_ps(u0), _mm_mul_ps(kk, _mm_set1_ps(du))), vfx);
                    __m128 dy = _mm_sub_ps(_mm_add_ps(_mm_set1_ps(v0), _mm_mul_ps(kk, _mm_set1_ps(dv))), vfy);
                    __m128 b = _mm_add_ps(_mm_mul_ps(dx, vfx), _mm_mul_ps(dy, vfy));
                    __m128 d2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
                    // A negative square-root argument is raised to zero before the root is taken.
                    __m128 root = _mm_sqrt_ps(_mm_max_ps(_mm_add_ps(_mm_mul_ps(b, b), _mm_mul_ps(va, d2)), zero));
                    __m128 t = _mm_mul_ps(_mm_add_ps(b, root), vInverseA);
                    t = _mm_min_ps(_mm_max_ps(t, zero), one);
                    __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(t, levels), roundHalf));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(index + k), i);
                }
            }
#endif
            // The rest of the chunk, and all of it for repeat and reflect spreads, goes through
            // focalParameter and the spread's tableIndex.
            for (; k < n; ++k)
                index[k] = tableIndex<spread>(
                    focalParameter(u0 + float(k) * du - fx, v0 + float(k) * dv - fy, fx, fy, a, inverseA));
        }
        for (int k = 0; k < n; ++k)
            sampled[k] = colors[size_t(index[k])];
        blendRun(row + start, sampled, coverage + (start - x0), n);
    }
}

} // namespace quirven::movie
