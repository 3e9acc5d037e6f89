#include "movie/raster/CoverageRasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Summing a row's cells into coverage, stretch by stretch, and the runs
// that coverage makes.

namespace quirven::movie {

namespace {

// A running sum's coverage: any winding counts under the non-zero rule,
// odd windings under the even-odd rule. Sums are clamped before the fold
// so that the whole part fits an int.
inline float folded(float sum, FillRule rule)
{
    float c = std::min(std::abs(sum), 65536.0f);
    if (rule == FillRule::NonZero)
        return std::min(c, 1.0f);
    c -= 2.0f * float(int(c * 0.5f));
    return std::min(c, 2.0f - c);
}

inline uint8_t levelOf(float sum, FillRule rule)
{
    return uint8_t(folded(sum, rule) * 255.0f + 0.5f);
}

// Turns cells [x, end] into coverage, from the running sum `sum` on the
// cells' left; gives the sum on their right.
float integrateCells(float* cell, uint8_t* out, int x, int end, float sum, FillRule rule)
{
#ifdef __SSE2__
    // The running sum is a chain of dependent additions; four cells at a
    // time shortens the chain fourfold, and this loop is a large part of a
// busy frame's time. (Skipping untouched blocks of cells cost more than
// it saved for the small shapes movies are made of.)
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), two = _mm_set1_ps(2.0f);
    const __m128 half = _mm_set1_ps(0.5f), levels = _mm_set1_ps(255.0f), most = _mm_set1_ps(65536.0f);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    __m128 carry = _mm_set1_ps(sum);
    // Four cells' coverage, packed, from the sum on their left.
    auto cover = [&](__m128 v) {
        v = _mm_add_ps(v, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(v), 4)));
        v = _mm_add_ps(v, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(v), 8)));
        v = _mm_add_ps(v, carry);
        carry = _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3));
        __m128 c = _mm_min_ps(_mm_and_ps(v, magnitude), most);
        if (rule == FillRule::NonZero) {
            c = _mm_min_ps(c, one);
        } else {
            __m128 pairs = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_mul_ps(c, half)));
            c = _mm_sub_ps(c, _mm_mul_ps(two, pairs));
            c = _mm_min_ps(c, _mm_sub_ps(two, c));
        }
        __m128i q = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, levels), half));
        q = _mm_packs_epi32(q, q);
        q = _mm_packus_epi16(q, q);
        return _mm_cvtsi128_si32(q);
    };
    for (; x + 3 <= end; x += 4) {
        __m128 v = _mm_loadu_ps(cell + x);
        _mm_storeu_ps(cell + x, zero);
        int packed = cover(v);
        std::memcpy(out + x, &packed, 4);
    }
    if (x <= end) {
        // Stretches are short, so their last few cells are summed four at
        // a time too: those past the stretch are left as they are (and
        // summed as nothing), their coverage written where no run reads it.
        // Cells and coverage have room for a block past a row's end.
        const __m128 keep =
            _mm_castsi128_ps(_mm_cmpgt_epi32(_mm_set1_epi32(end - x + 1), _mm_setr_epi32(0, 1, 2, 3)));
        const __m128 v = _mm_loadu_ps(cell + x);
        _mm_storeu_ps(cell + x, _mm_andnot_ps(keep, v));
        int packed = cover(_mm_and_ps(v, keep));
        std::memcpy(out + x, &packed, 4);
        x = end + 1;
    }
    sum = _mm_cvtss_f32(carry);
#endif
    for (; x <= end; ++x) {
        sum += cell[x];
        cell[x] = 0;
        out[x] = levelOf(sum, rule);
    }
    return sum;
}

} // namespace

void CoverageRasteriser::sweepStyleRow(Grid& grid, int y, RowTouches& touches, FillRule rule)
{
    runs_.clear();
    float* cell = cells_.data() + grid.cells + size_t(y - grid.top) * size_t(grid.stride);
    // Few stretches: sorted in place.
    const int n = touches.count;
    for (int i = 1; i < n; ++i)
        for (int k = i; k > 0 && touches.first[size_t(k)] < touches.first[size_t(k - 1)]; --k) {
            std::swap(touches.first[size_t(k)], touches.first[size_t(k - 1)]);
            std::swap(touches.last[size_t(k)], touches.last[size_t(k - 1)]);
        }
    touches.count = 0;
    const int width = grid.box.width();
    uint8_t* out = coverage_.data();
    float sum = 0;
    int runStart = -1, at = 0; // the pending run is out[runStart .. at)
    auto flush = [&] {
        int end = std::min(at, width);
        if (runStart >= 0 && end > runStart)
            runs_.emplace_back(runStart, end);
        runStart = -1;
    };
    for (int i = 0; i < n; ++i) {
        int first = std::max(touches.first[size_t(i)], at), last = touches.last[size_t(i)];
        if (last < first)
            continue;
        if (first > at && i > 0) {
            // Between stretches nothing is added: the sum stands still.
            uint8_t level = levelOf(sum, rule);
            if (level) {
                if (runStart < 0)
                    runStart = at;
                if (std::min(first, width) > at)
                    std::fill(out + at, out + std::min(first, width), level);
            } else {
                flush();
            }
        }
        if (runStart < 0)
            runStart = first;
        sum = integrateCells(cell, out, first, last, sum, rule);
        at = last + 1;
    }
    flush();
}

} // namespace quirven::movie
