#pragma once

#include "movie/geometry/GradientRamp.h"
#include "movie/raster/WideInstructions.h"

#include <cstdint>

// Colours laid over runs of premultiplied pixels, or added to runs of sums:
// the plain and four-wide paths, and the eight-wide ones where the processor
// has AVX2. blendOver and laySums serve any painter; the rest serve the span
// filler.

namespace quirven::movie {

// colours[0 .. n) scaled by coverage over pixels[0 .. n); coverage null
// counts as full.
void blendOver(uint32_t* pixels, const uint32_t* colors, const uint8_t* coverage, int n);

// Lays sums made by SpanFiller::accumulate over row[x0 .. x1) and clears them.
void laySums(uint32_t* row, uint32_t* sums, int x0, int x1);

// The last index of a gradient's table of colours.
constexpr int tableLast = rampSize - 1;

// Blends colours[0 .. n) scaled by coverage over pixels[0 .. n), four at a
// time where the instruction set allows; the same arithmetic as blend().
void blendRun(uint32_t* pixels, const uint32_t* colors, const uint8_t* coverage, int n);
// Adds colours[0 .. n) scaled by coverage to sums[0 .. n), each channel
// saturating.
void addRun(uint32_t* sums, const uint32_t* colors, const uint8_t* coverage, int n);

#ifdef QUIRVEN_HAS_AVX2_PATH
__attribute__((target("avx2"))) void blendRunAvx2(uint32_t* pixels, const uint32_t* colors, const uint8_t* coverage,
                                                  int n);
// One colour scaled by coverage over pixels[0 .. n).
__attribute__((target("avx2"))) void solidRunAvx2(uint32_t* pixels, uint32_t color, const uint8_t* coverage, int n);
// Colours over pixels[0 .. n), eight at a time: a copy where all eight are
// opaque and nothing where all are clear, as kept shape images mostly are.
// It does the last few pixels too, so that its caller keeps nothing across
// the call.
__attribute__((target("avx2"))) void layOverAvx2(uint32_t* pixels, const uint32_t* colors, int n);

// Where a padded gradient's parameter runs along a row: at the pixel
// centre `k` pixels on from (u0, v0), steps of (du, dv) a pixel.
struct GradientStep {
    float u0, v0, du, dv;
    bool radial;
    float fx;
};

// A padded gradient over pixels[0 .. n), eight at a time, the last few
// padded to eight.
__attribute__((target("avx2"))) void gradientRunAvx2(uint32_t* pixels, const uint32_t* table, const uint8_t* coverage,
                                                     int n, const GradientStep& g);
#endif

} // namespace quirven::movie
