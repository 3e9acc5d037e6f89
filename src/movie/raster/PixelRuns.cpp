/*
 * Blends runs of coverage-scaled premultiplied colours over pixels, or adds them into saturating
 * sums. Each run goes eight wide when wide() is on, otherwise four wide under SSE2 and then one
 * pixel at a time. laySums later lays those sums over a row and zeroes them.
 */
#include "movie/raster/PixelRuns.h"

#include "movie/raster/PixelArithmetic.h"

#include <algorithm>

namespace quirven::movie {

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
    // Copies 16-bit lane 3 of each half, which is a pixel's alpha, into that pixel's four lanes,
    // so each destination channel is scaled by 255 minus its own source's alpha.
    auto alphas = [](__m128i x) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    };
    for (; k + 4 <= n; k += 4) {
        __m128i sLo, sHi;
        // Four uncovered pixels are left exactly as they are.
        if (!scaledFour(colors + k, coverage + k, sLo, sHi))
            continue;
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + k));
        __m128i dLo = scale16(_mm_unpacklo_epi8(dst, zero), _mm_sub_epi16(full, alphas(sLo)));
        __m128i dHi = scale16(_mm_unpackhi_epi8(dst, zero), _mm_sub_epi16(full, alphas(sHi)));
        __m128i out = _mm_packus_epi16(_mm_add_epi16(sLo, dLo), _mm_add_epi16(sHi, dHi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + k), out);
    }
#endif
    // Takes the 0..3 pixels left after the groups of four, or the whole run where SSE2 is absent.
    for (; k < n; ++k)
        if (coverage[k])
            blend(pixels[k], colors[k], coverage[k]);
}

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
        // Each channel is summed alone and capped, as _mm_adds_epu8 does above: 200 + 100 gives
        // 255 rather than carrying into the next channel.
        for (int shift = 0; shift < 32; shift += 8)
            out |= std::min(((s >> shift) & 0xffu) + ((d >> shift) & 0xffu), 0xffu) << shift;
        sums[k] = out;
    }
}

void blendOver(uint32_t* pixels, const uint32_t* colors, const uint8_t* coverage, int n)
{
    if (coverage) {
        blendRun(pixels, colors, coverage, n);
        return;
    }
#ifdef QUIRVEN_HAS_AVX2_PATH
    if (wide()) {
        layOverAvx2(pixels, colors, n);
        return;
    }
#endif
    layOverFrom(0, pixels, colors, n);
}

void laySums(uint32_t* row, uint32_t* sums, int x0, int x1)
{
    for (int x = x0; x < x1; ++x) {
        uint32_t s = sums[x];
        if (!s)
            continue;
        // Clearing the sum leaves the slot empty for the next accumulate.
        row[x] = (s >> 24) == 255 ? s : over(s, row[x]);
        sums[x] = 0;
    }
}

} // namespace quirven::movie
