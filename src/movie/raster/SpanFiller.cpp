#include "movie/raster/SpanFiller.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define QUIRVEN_HAS_AVX2_PATH 1
#endif

namespace quirven::movie {

namespace {

constexpr int tableLast = rampSize - 1;

// Each channel of a premultiplied pixel times a / 255, rounded, two
// channels at a time in the spare bits between them.
inline uint32_t scale(uint32_t pixel, uint32_t a)
{
    uint32_t rb = (pixel & 0x00ff00ffu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ag = ((pixel >> 8) & 0x00ff00ffu) * a + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

inline uint32_t over(uint32_t source, uint32_t destination)
{
    return source + scale(destination, 255 - (source >> 24));
}

inline void blend(uint32_t& pixel, uint32_t color, uint8_t coverage)
{
    if (coverage == 255)
        pixel = (color >> 24) == 255 ? color : over(color, pixel);
    else
        pixel = over(scale(color, coverage), pixel);
}

#ifdef __SSE2__
// Each channel of eight 16-bit channels times a / 255, rounded as scale().
inline __m128i scale16(__m128i x, __m128i a)
{
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// Four colours scaled by their coverage, widened to 16 bits a channel (two
// pixels in each half); false when all four are uncovered.
inline bool scaledFour(const uint32_t* colors, const uint8_t* coverage, __m128i& lo, __m128i& hi)
{
    uint32_t four;
    std::memcpy(&four, coverage, 4);
    if (!four)
        return false;
    const __m128i zero = _mm_setzero_si128();
    __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero);
    c = _mm_unpacklo_epi16(c, c);
    __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colors));
    lo = scale16(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi32(c, c));
    hi = scale16(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi32(c, c));
    return true;
}
#endif

#ifdef QUIRVEN_HAS_AVX2_PATH
// Blending is most of a frame's time, and the build targets the baseline
// instruction set: where the processor has AVX2, eight pixels at a time.
const bool hasAvx2 = __builtin_cpu_supports("avx2");
std::atomic<bool> wideOn{hasAvx2};
inline bool wide()
{
    return wideOn.load(std::memory_order_relaxed);
}

__attribute__((target("avx2"))) inline __m256i scaleWide(__m256i x, __m256i a)
{
    __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i alphasWide(__m256i x)
{
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Eight colours over eight pixels, the colours already scaled by coverage
// and widened to 16 bits a channel (four pixels in each half).
__attribute__((target("avx2"))) inline __m256i overEight(__m256i sLo, __m256i sHi, __m256i dst)
{
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(0xff);
    __m256i dLo = scaleWide(_mm256_unpacklo_epi8(dst, zero), _mm256_sub_epi16(full, alphasWide(sLo)));
    __m256i dHi = scaleWide(_mm256_unpackhi_epi8(dst, zero), _mm256_sub_epi16(full, alphasWide(sHi)));
    return _mm256_packus_epi16(_mm256_add_epi16(sLo, dLo), _mm256_add_epi16(sHi, dHi));
}

// Eight colours scaled by coverage over eight pixels; the same arithmetic
// as blend(). Inside a shape all eight are wholly covered: the scaling by
// coverage, which leaves a colour as it is then, is skipped, and opaque
// colours are copied.
// The last 1..7 pixels of a run go through the same eight-wide
// arithmetic, with no coverage past the run's end: loaded and stored under
// a mask, so that nothing past the run is read or written.
struct PaddedEight {
    __m256i mask;
    uint64_t coverage;
    __attribute__((target("avx2"))) PaddedEight(const uint8_t* cover, int n)
        : mask(_mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)))
        , coverage(firstBytes(cover, n))
    {
    }
    // bytes[0 .. n) for n in 1..7, read as overlapping words (a byte at a
    // time stalls the load that reads them all back).
    static uint64_t firstBytes(const uint8_t* bytes, int n)
    {
        uint32_t lo = 0, hi = 0;
        if (n >= 4) {
            std::memcpy(&lo, bytes, 4);
            std::memcpy(&hi, bytes + n - 4, 4);
            return lo | uint64_t(hi) << (8 * (n - 4));
        }
        uint16_t lo2 = 0, hi2 = 0;
        if (n >= 2) {
            std::memcpy(&lo2, bytes, 2);
            std::memcpy(&hi2, bytes + n - 2, 2);
            return lo2 | uint64_t(hi2) << (8 * (n - 2));
        }
        return bytes[0];
    }
};

template <bool masked = false>
__attribute__((target("avx2"))) inline __m256i loadEight(const uint32_t* pixels, __m256i mask)
{
    if constexpr (masked)
        return _mm256_maskload_epi32(reinterpret_cast<const int*>(pixels), mask);
    else
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

template <bool masked = false>
__attribute__((target("avx2"))) inline void storeEight(uint32_t* pixels, __m256i out, __m256i mask)
{
    if constexpr (masked)
        _mm256_maskstore_epi32(reinterpret_cast<int*>(pixels), mask, out);
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), out);
}

template <bool masked>
__attribute__((target("avx2"))) inline void blendEightAs(uint32_t* pixels, __m256i src, uint64_t eight, __m256i mask)
{
    const __m256i zero = _mm256_setzero_si256();
    if (eight == ~uint64_t(0)) {
        const __m256i alphaMask = _mm256_set1_epi32(int(0xff000000u));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(src, alphaMask), alphaMask)) == -1) {
            storeEight<masked>(pixels, src, mask);
            return;
        }
        __m256i dst = loadEight<masked>(pixels, mask);
        storeEight<masked>(pixels, overEight(_mm256_unpacklo_epi8(src, zero), _mm256_unpackhi_epi8(src, zero), dst),
                           mask);
        return;
    }
    __m256i c = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(int64_t(eight)));
    c = _mm256_or_si256(c, _mm256_slli_epi32(c, 16));
    __m256i cLo = _mm256_unpacklo_epi32(c, c), cHi = _mm256_unpackhi_epi32(c, c);
    __m256i sLo = scaleWide(_mm256_unpacklo_epi8(src, zero), cLo);
    __m256i sHi = scaleWide(_mm256_unpackhi_epi8(src, zero), cHi);
    __m256i dst = loadEight<masked>(pixels, mask);
    storeEight<masked>(pixels, overEight(sLo, sHi, dst), mask);
}

__attribute__((target("avx2"))) inline void blendEight(uint32_t* pixels, __m256i src, const uint8_t* coverage)
{
    uint64_t eight;
    std::memcpy(&eight, coverage, 8);
    blendEightAs<false>(pixels, src, eight, __m256i{});
}

__attribute__((target("avx2"))) inline void blendEight(uint32_t* pixels, __m256i src, const PaddedEight& tail)
{
    blendEightAs<true>(pixels, src, tail.coverage, tail.mask);
}

__attribute__((target("avx2"))) inline bool anyCovered(const uint8_t* coverage)
{
    uint64_t eight;
    std::memcpy(&eight, coverage, 8);
    return eight != 0;
}

__attribute__((target("avx2"))) void blendRunAvx2(uint32_t* pixels, const uint32_t* colors, const uint8_t* coverage,
                                                  int n)
{
    int k = 0;
    for (; k + 8 <= n; k += 8)
        if (anyCovered(coverage + k))
            blendEight(pixels + k, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colors + k)), coverage + k);
    if (k < n) {
        PaddedEight tail(coverage + k, n - k);
        blendEight(pixels + k, _mm256_maskload_epi32(reinterpret_cast<const int*>(colors + k), tail.mask), tail);
    }
}

// One colour scaled by coverage over pixels[0 .. n).
__attribute__((target("avx2"))) void solidRunAvx2(uint32_t* pixels, uint32_t color, const uint8_t* coverage, int n)
{
    const __m256i src = _mm256_set1_epi32(int(color));
    int k = 0;
    for (; k + 8 <= n; k += 8)
        if (anyCovered(coverage + k))
            blendEight(pixels + k, src, coverage + k);
    if (k < n) {
        PaddedEight tail(coverage + k, n - k);
        blendEight(pixels + k, src, tail);
    }
}

// Colours over pixels[0 .. n), eight at a time: a copy where all eight are
// opaque and nothing where all are clear, as kept shape images mostly are.
// Returns how many pixels it did.
__attribute__((target("avx2"))) int layOverAvx2(uint32_t* pixels, const uint32_t* colors, int n)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(int(0xff000000u));
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colors + k));
        __m256i alpha = _mm256_and_si256(src, alphaMask);
        if (_mm256_testz_si256(alpha, alpha))
            continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + k), src);
            continue;
        }
        __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + k));
        __m256i out = overEight(_mm256_unpacklo_epi8(src, zero), _mm256_unpackhi_epi8(src, zero), dst);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + k), out);
    }
    return k;
}

// The table's colours at eight indices. Eight loads and inserts of their
// own measured no faster than the gather, here or in whole frames.
__attribute__((target("avx2"))) inline __m256i tableColors(const uint32_t* table, __m256i index)
{
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), index, 4);
}

// Where a padded gradient's parameter runs along a row: at the pixel
// centre `k` pixels on from (u0, v0), steps of (du, dv) a pixel.
struct GradientStep {
    float u0, v0, du, dv;
    bool radial;
    float fx;
};

// The table indices of pixels k .. k + 7 of a padded gradient: the
// parameter at each pixel (along the axis, or the circle through it from
// the focal point), the same arithmetic as the plain path.
__attribute__((target("avx2"))) inline __m256i gradientIndices(const GradientStep& g, int k)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 kk = _mm256_add_ps(_mm256_set1_ps(float(k)), _mm256_set_ps(7, 6, 5, 4, 3, 2, 1, 0));
    __m256 t = _mm256_add_ps(_mm256_set1_ps(g.u0), _mm256_mul_ps(kk, _mm256_set1_ps(g.du)));
    if (g.radial) {
        const float a = 1 - g.fx * g.fx;
        const __m256 vfx = _mm256_set1_ps(g.fx);
        __m256 dx = _mm256_sub_ps(t, vfx);
        __m256 dy = _mm256_add_ps(_mm256_set1_ps(g.v0), _mm256_mul_ps(kk, _mm256_set1_ps(g.dv)));
        __m256 b = _mm256_mul_ps(dx, vfx);
        __m256 d2 = _mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy));
        __m256 root = _mm256_sqrt_ps(
            _mm256_max_ps(_mm256_add_ps(_mm256_mul_ps(b, b), _mm256_mul_ps(_mm256_set1_ps(a), d2)), zero));
        t = _mm256_mul_ps(_mm256_add_ps(b, root), _mm256_set1_ps(1 / a));
    }
    // max and min with NaN give their second operand: NaN lands on the table's start.
    t = _mm256_min_ps(_mm256_max_ps(t, zero), one);
    return _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(t, _mm256_set1_ps(float(tableLast))), _mm256_set1_ps(0.5f)));
}

// A padded gradient over pixels[0 .. n), eight at a time, the last few
// padded to eight.
__attribute__((target("avx2"))) void gradientRunAvx2(uint32_t* pixels, const uint32_t* table, const uint8_t* coverage,
                                                     int n, const GradientStep& g)
{
    int k = 0;
    for (; k + 8 <= n; k += 8)
        if (anyCovered(coverage + k))
            blendEight(pixels + k, tableColors(table, gradientIndices(g, k)), coverage + k);
    if (k < n) {
        PaddedEight tail(coverage + k, n - k);
        blendEight(pixels + k, tableColors(table, gradientIndices(g, k)), tail);
    }
}
#endif

// Blends colours[0 .. n) scaled by coverage over pixels[0 .. n), four at a
// time where the instruction set allows; the same arithmetic as blend().
void blendRun(uint32_t* pixels, const uint32_t* colors, const uint8_t* coverage, int n)
{
#ifdef QUIRVEN_HAS_AVX2_PATH
    if (wide()) {
        blendRunAvx2(pixels, colors, coverage, n);
        return;
    }
#endif
    int k = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(0xff);
    auto alphas = [](__m128i x) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    };
    for (; k + 4 <= n; k += 4) {
        __m128i sLo, sHi;
        if (!scaledFour(colors + k, coverage + k, sLo, sHi))
            continue;
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + k));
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

// Adds colours[0 .. n) scaled by coverage to sums[0 .. n), each channel
// saturating.
void addRun(uint32_t* sums, const uint32_t* colors, const uint8_t* coverage, int n)
{
    int k = 0;
#ifdef __SSE2__
    for (; k + 4 <= n; k += 4) {
        __m128i sLo, sHi;
        if (!scaledFour(colors + k, coverage + k, sLo, sHi))
            continue;
        __m128i scaled = _mm_packus_epi16(sLo, sHi);
        __m128i sum = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + k), _mm_adds_epu8(sum, scaled));
    }
#endif
    for (; k < n; ++k) {
        if (!coverage[k])
            continue;
        uint32_t s = scale(colors[k], coverage[k]), d = sums[k], out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= std::min(((s >> shift) & 0xffu) + ((d >> shift) & 0xffu), 0xffu) << shift;
        sums[k] = out;
    }
}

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
    QTransform fromDevice = (paint.matrix * toDevice).inverted(&invertible);
    if (!invertible || fromDevice.type() == QTransform::TxProject)
        return;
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

void blendOver(uint32_t* pixels, const uint32_t* colors, const uint8_t* coverage, int n)
{
    if (coverage) {
        blendRun(pixels, colors, coverage, n);
        return;
    }
    int k = 0;
#ifdef QUIRVEN_HAS_AVX2_PATH
    if (wide())
        k = layOverAvx2(pixels, colors, n);
#endif
    for (; k < n; ++k) {
        const uint32_t c = colors[k];
        if (c)
            pixels[k] = (c >> 24) == 255 ? c : over(c, pixels[k]);
    }
}

void laySums(uint32_t* row, uint32_t* sums, int x0, int x1)
{
    for (int x = x0; x < x1; ++x) {
        uint32_t s = sums[x];
        if (!s)
            continue;
        row[x] = (s >> 24) == 255 ? s : over(s, row[x]);
        sums[x] = 0;
    }
}

template <SpanFiller::Op op>
void SpanFiller::fillSolid(uint32_t* row, int x0, int x1, const uint8_t* coverage) const
{
#ifdef QUIRVEN_HAS_AVX2_PATH
    if (op == Op::Blend && wide()) {
        solidRunAvx2(row + x0, color_, coverage, x1 - x0);
        return;
    }
#endif
    constexpr int chunk = 64;
    uint32_t colors[chunk];
    std::fill_n(colors, chunk, color_);
    const bool opaque = (color_ >> 24) == 255;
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
    const float du = float(fromDevice_.m11()), dv = float(fromDevice_.m12());
#ifdef QUIRVEN_HAS_AVX2_PATH
    if (op == Op::Blend && spread == SpreadMode::Pad && wide()) {
        // In the same chunks as below, each starting from its own
        // parameter, so that both paths find the same indices.
        for (int start = x0; start < x1; start += chunk) {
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
            if constexpr (spread == SpreadMode::Pad) {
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
                index[k] = rampIndex<spread>(u0 + float(k) * du);
        } else {
            // The circle through a point, among those from the focal point
            // out to the whole circle, whose radius is the parameter.
            const float fx = float(focal_);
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
                    __m128 root = _mm_sqrt_ps(_mm_max_ps(_mm_add_ps(_mm_mul_ps(b, b), _mm_mul_ps(va, d2)), zero));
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
        run<op>(row + start, sampled, coverage + (start - x0), n);
    }
}

bool useWideInstructions(bool on)
{
#ifdef QUIRVEN_HAS_AVX2_PATH
    return wideOn.exchange(on && hasAvx2);
#else
    (void)on;
    return false;
#endif
}

} // namespace quirven::movie
