#pragma once

#include <atomic>

#if defined(__GNUC__) && defined(__x86_64__)
#define QUIRVEN_HAS_AVX2_PATH 1
#endif

// Whether blending and padded gradients go eight pixels at a time. Blending
// is most of a frame's time, and the build targets the baseline instruction
// set: where the processor has AVX2, its eight-wide paths are taken, unless
// tests or benchmarks turn them off.

namespace quirven::movie {

// Turned off, every pixel takes the plain path that other processors take,
// which tests check on this processor too. Gives the setting before; only
// between frames.
bool useWideInstructions(bool on);

#ifdef QUIRVEN_HAS_AVX2_PATH
// Hidden, so that the check on every run is one load and not one through
// the table of a shared library's globals.
extern std::atomic<bool> wideOn __attribute__((visibility("hidden")));
inline bool wide()
{
    return wideOn.load(std::memory_order_relaxed);
}
#endif

} // namespace quirven::movie
