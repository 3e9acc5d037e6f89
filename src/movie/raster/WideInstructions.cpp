/*
 * Holds the flag that wide() reads. It starts on only where the processor reports AVX2, and it can
 * never be turned on elsewhere.
 */
#include "movie/raster/WideInstructions.h"

namespace quirven::movie {

#ifdef QUIRVEN_HAS_AVX2_PATH
namespace {
const bool hasAvx2 = __builtin_cpu_supports("avx2");
}
std::atomic<bool> wideOn{hasAvx2};
#endif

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
