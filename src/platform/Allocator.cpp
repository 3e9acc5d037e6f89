#include "platform/Allocator.h"

#include <malloc.h>

namespace quirven::platform {

void keepMemoryFlatOverPageMoves()
{
    // glibc raises its thresholds as large blocks come and go, and then keeps
    // up to twice the largest freed block without giving it back: resident
    // memory crept up by several megabytes over a few thousand page moves.
    // Fixed thresholds keep a page's large buffers on the heap, where making
    // them again costs no fresh pages, and give back what is freed at its top.
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
}

} // namespace quirven::platform
