#pragma once

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The arithmetic of blending premultiplied pixels, shared by the runs of
// pixels the span filler lays and inlined into their loops. Private to the
// rasteriser's own files.

namespace quirven::movie {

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

// Colours over pixels[k .. n), one at a time: a clear colour leaves its
// pixel as it is, an opaque one replaces it.
inline void layOverFrom(int k, uint32_t* pixels, const uint32_t* colors, int n)
{
    for (; k < n; ++k) {
        const uint32_t c = colors[k];
        if (c)
            pixels[k] = (c >> 24) == 255 ? c : over(c, pixels[k]);
    }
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

} // namespace quirven::movie
