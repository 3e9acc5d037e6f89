#include "movie/raster/PixelRuns.h"

#include "movie/raster/PixelArithmetic.h"

#ifdef QUIRVEN_HAS_AVX2_PATH

#include <cstring>

#include <immintrin.h>

// Eight pixels at a time where the processor has AVX2, in the same
// arithmetic as the plain path (PixelArithmetic.h).

namespace quirven::movie {

namespace {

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

// The table's colours at eight indices. Eight loads and inserts of their
// own measured no faster than the gather, here or in whole frames.
__attribute__((target("avx2"))) inline __m256i tableColors(const uint32_t* table, __m256i index)
{
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), index, 4);
}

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

} // namespace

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

__attribute__((target("avx2"))) void layOverAvx2(uint32_t* pixels, const uint32_t* colors, int n)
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
    layOverFrom(k, pixels, colors, n);
}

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

} // namespace quirven::movie

#endif
