/*
 * Lays a paint along one row span at a time, either blending it over pixels or adding it into
 * sums. The constructor settles on a kind: a solid colour, or a linear or radial gradient with its
 * ramp and device-to-gradient transform. A paint with no ramp, or whose transform cannot be
 * inverted or is projective, stays None and draws nothing. fill and accumulate both go through
 * apply, which picks fillSolid or a fillGradient built for the spread mode. Both hand colour
 * arrays to blendRun or addRun; the AVX2 paths serve blending only.
 */
#include "movie/raster/SpanFiller.h"

#include "movie/raster/PixelRuns.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quirven::movie {

namespace {

// Chosen at compile time, so each instantiation calls blendRun or addRun with no branch per chunk.
template <SpanFiller::Op op>
inline void run(uint32_t* pixels, const uint32_t* colors, const uint8_t* coverage, int n)
{
    if constexpr (op == SpanFiller::Op::Blend)
        blendRun(pixels, colors, coverage, n);
    else
        addRun(pixels, colors, coverage, n);
}

} // namespace

SpanFiller::SpanFiller(const Paint& paint, const QTransform& toDevice)
{
    switch (paint.kind) {
    case Paint::Kind::Solid:
        color_ = paint.color;
        kind_ = Kind::Solid;
        return;
    case Paint::Kind::LinearGradient:
    case Paint::Kind::RadialGradient: break;
    case Paint::Kind::None:
    case Paint::Kind::Bitmap: return;
    }
    if (!paint.ramp)
        return;
    bool invertible = false;
    // In Qt's order this maps gradient space through the paint's matrix and then to the device, so
    // its inverse takes a device pixel back to gradient space. A projective result is refused
    // because rows step by constant du and dv per pixel, which holds only for affine maps.
    QTransform fromDevice = (paint.matrix.qt() * toDevice).inverted(&invertible);
    if (!invertible || fromDevice.type() == QTransform::TxProject)
        return;
    // ramp_ borrows the paint's ramp, so that ramp must outlive this filler.
    ramp_ = paint.ramp.get();
#ifdef __SSE2__
    // A shape's ramp has usually left the caches since its last drawing; its
    // rows would wait on each line of it in turn.
    for (size_t k = 0; k < rampSize; k += 64 / sizeof(uint32_t))
        _mm_prefetch(reinterpret_cast<const char*>(ramp_->data() + k), _MM_HINT_T0);
#endif
    spread_ = paint.spread;
    // In units of the gradient's half side, around its centre.
    fromDevice *= QTransform::fromScale(1 / gradientHalfSide, 1 / gradientHalfSide);
    if (paint.kind == Paint::Kind::LinearGradient) {
        // The parameter runs from 0 to 1 across the square: half of x, plus a half.
        fromDevice_ = fromDevice * QTransform(0.5, 0, 0, 0, 0.5, 0);
        kind_ = Kind::Linear;
        return;
    }
    // Radial gradients stay in half-side units, so with no focal offset the parameter reaches 1 on
    // the circle of radius 1.
    fromDevice_ = fromDevice;
    focal_ = focalRatio(paint.focal);
    kind_ = Kind::Radial;
}

void SpanFiller::fill(uint32_t* row, int y, int x0, int x1, const uint8_t* coverage) const
{
    apply<Op::Blend>(row, y, x0, x1, coverage);
}

void SpanFiller::accumulate(uint32_t* sums, int y, int x0, int x1, const uint8_t* coverage) const
{
    apply<Op::Add>(sums, y, x0, x1, coverage);
}

template <SpanFiller::Op op>
void SpanFiller::apply(uint32_t* row, int y, int x0, int x1, const uint8_t* coverage) const
{
    switch (kind_) {
    case Kind::None: return;
    case Kind::Solid: fillSolid<op>(row, x0, x1, coverage); return;
    case Kind::Linear:
    case Kind::Radial:
        switch (spread_) {
        case SpreadMode::Repeat: fillGradient<op, SpreadMode::Repeat>(row, y, x0, x1, coverage); return;
        case SpreadMode::Reflect: fillGradient<op, SpreadMode::Reflect>(row, y, x0, x1, coverage); return;
        case SpreadMode::Pad: fillGradient<op, SpreadMode::Pad>(row, y, x0, x1, coverage); return;
        }
    }
}

template <SpanFiller::Op op>
void SpanFiller::fillSolid(uint32_t* row, int x0, int x1, const uint8_t* coverage) const
{
#ifdef QUIRVEN_HAS_AVX2_PATH
    // Only blending has an AVX2 solid run; accumulate always takes the chunked path below.
    if (op == Op::Blend && wide()) {
        solidRunAvx2(row + x0, color_, coverage, x1 - x0);
        return;
    }
#endif
    // run() takes an array of colours, so one 64-entry array of the same colour serves every
    // chunk.
    constexpr int chunk = 64;
    uint32_t colors[chunk];
    std::fill_n(colors, chunk, color_);
    const bool opaque = (color_ >> 24) == 255;
    // For example, x0 = 0 and x1 = 150 give chunks of 64, 64 and 22. Only a full chunk can take
    // the copy below, so the last 22 always go through run().
    for (int start = x0; start < x1; start += chunk) {
        const int n = std::min(chunk, x1 - start);
        const uint8_t* cover = coverage + (start - x0);
        uint32_t* pixels = row + start;
        // Inside a shape whole runs are covered: an opaque colour is copied.
        if (op == Op::Blend && opaque && n == chunk && std::all_of(cover, cover + n, [](uint8_t c) { return c == 255; }))
            std::fill_n(pixels, n, color_);
        else
            run<op>(pixels, colors, cover, n);
    }
}

template <SpanFiller::Op op, SpreadMode spread>
void SpanFiller::fillGradient(uint32_t* row, int y, int x0, int x1, const uint8_t* coverage) const
{
    // The table indices of a chunk are found first, in a loop free of
    // branches, then blended where there is coverage.
    constexpr int chunk = 256;
    int index[chunk];
    uint32_t sampled[chunk];
    const GradientRamp& colors = *ramp_;
    // Qt samples brushes at pixel centres.
    const double py = y + 0.5;
    // Qt maps (x, y) to (m11·x + m21·y + dx, m12·x + m22·y + dy), so one pixel to the right adds
    // m11 to u and m12 to v.
    const float du = float(fromDevice_.m11()), dv = float(fromDevice_.m12());
#ifdef QUIRVEN_HAS_AVX2_PATH
    if (op == Op::Blend && spread == SpreadMode::Pad && wide()) {
        // In the same chunks as below, each starting from its own
        // parameter, so that both paths find the same indices.
        for (int start = x0; start < x1; start += chunk) {
            // Each chunk starts again from its own pixel centre rather than adding du along the
            // whole row, so float rounding builds up over at most 256 pixels.
            const double px = start + 0.5;
            const GradientStep step{float(fromDevice_.m11() * px + fromDevice_.m21() * py + fromDevice_.dx()),
                                    float(fromDevice_.m12() * px + fromDevice_.m22() * py + fromDevice_.dy()),
                                    du,
                                    dv,
                                    kind_ == Kind::Radial,
                                    float(focal_)};
            gradientRunAvx2(row + start, colors.data(), coverage + (start - x0), std::min(chunk, x1 - start), step);
        }
        return;
    }
#endif
    for (int start = x0; start < x1; start += chunk) {
        const int n = std::min(chunk, x1 - start);
        const double px = start + 0.5;
        const float u0 = float(fromDevice_.m11() * px + fromDevice_.m21() * py + fromDevice_.dx());
        const float v0 = float(fromDevice_.m12() * px + fromDevice_.m22() * py + fromDevice_.dy());
        if (kind_ == Kind::Linear) {
            int k = 0;
#ifdef __SSE2__
            // Only the padded spread has a four-wide path; repeat and reflect take rampIndex for
            // every pixel.
            if constexpr (spread == SpreadMode::Pad) {
                const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
                const __m128 levels = _mm_set1_ps(float(tableLast)), roundHalf = _mm_set1_ps(0.5f);
                const __m128 steps = _mm_set_ps(3, 2, 1, 0);
                for (; k + 4 <= n; k += 4) {
                    __m128 kk = _mm_add_ps(_mm_set1_ps(float(k)), steps);
                    __m128 t = _mm_add_ps(_mm_set1_ps(u0), _mm_mul_ps(kk, _mm_set1_ps(du)));
                    t = _mm_min_ps(_mm_max_ps(t, zero), one);
                    // The clamped parameter is scaled to the table and rounded by adding a half
                    // before truncating: t = 0 gives index 0 and t = 1 gives tableLast.
                    __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(t, levels), roundHalf));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(index + k), i);
                }
            }
#endif
            for (; k < n; ++k)
                index[k] = rampIndex<spread>(u0 + float(k) * du);
        } else {
            // The circle through a point, among those from the focal point
            // out to the whole circle, whose radius is the parameter.
            const float fx = float(focal_);
            // The circle at parameter t has centre fx·(1 − t) on the axis and radius t. With dx =
            // u − fx, b = dx·fx and d² = dx² + v², a point lies on it when a·t² − 2·b·t − d² = 0,
            // whose larger root is (b + √(b² + a·d²)) / a.
            const float a = 1 - fx * fx, inverseA = 1 / a;
            int k = 0;
#ifdef __SSE2__
            if constexpr (spread == SpreadMode::Pad) {
                // Four points at a time; max and min with NaN give their
                // second operand, so NaN lands on the table's start.
                const __m128 vfx = _mm_set1_ps(fx), va = _mm_set1_ps(a);
                const __m128 vInverseA = _mm_set1_ps(inverseA), zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
                const __m128 levels = _mm_set1_ps(float(tableLast)), roundHalf = _mm_set1_ps(0.5f);
                const __m128 steps = _mm_set_ps(3, 2, 1, 0);
                for (; k + 4 <= n; k += 4) {
                    __m128 kk = _mm_add_ps(_mm_set1_ps(float(k)), steps);
                    __m128 dx = _mm_sub_ps(_mm_add_ps(_mm_set1_ps(u0), _mm_mul_ps(kk, _mm_set1_ps(du))), vfx);
                    __m128 dy = _mm_add_ps(_mm_set1_ps(v0), _mm_mul_ps(kk, _mm_set1_ps(dv)));
                    __m128 b = _mm_mul_ps(dx, vfx);
                    __m128 d2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
                    // Since b² and d² are never negative, the value under the root is negative
                    // only when a is, and it is then taken as zero.
                    __m128 root = _mm_sqrt_ps(_mm_max_ps(_mm_add_ps(_mm_mul_ps(b, b), _mm_mul_ps(va, d2)), zero));
                    // For example, with fx = 0 we get a = 1 and b = 0, so t = √d², the point's
                    // distance from the centre.
                    __m128 t = _mm_mul_ps(_mm_add_ps(b, root), vInverseA);
                    t = _mm_min_ps(_mm_max_ps(t, zero), one);
                    __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(t, levels), roundHalf));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(index + k), i);
                }
            }
#endif
            for (; k < n; ++k)
                index[k] = rampIndex<spread>(
                    focalParameter(u0 + float(k) * du - fx, v0 + float(k) * dv, fx, 0.0f, a, inverseA));
        }
        for (int k = 0; k < n; ++k)
            sampled[k] = colors[size_t(index[k])];
        // coverage[0] belongs to pixel x0, hence the offset start − x0.
        run<op>(row + start, sampled, coverage + (start - x0), n);
    }
}

} // namespace quirven::movie
