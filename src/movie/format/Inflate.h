#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quirven::movie {

struct Inflated {
    size_t produced = 0;  // bytes that came out before the stream ended, broke or filled the room
    bool damaged = false; // the stream broke; the bytes before the break are kept
};

// Inflates one zlib stream into room the caller holds, which it need not
// clear first. A stream that ends early or holds more than the room is not
// damaged: the caller decides what a short or long stream means.
Inflated inflateInto(std::span<const uint8_t> compressed, std::span<uint8_t> room);

// Exactly `size` bytes or false: to a bitmap a short stream is as bad as a broken one.
inline bool inflateExactly(std::span<const uint8_t> compressed, std::vector<uint8_t>& out, size_t size)
{
    out.resize(size);
    return inflateInto(compressed, std::span<uint8_t>(out)).produced == size;
}

} // namespace quirven::movie
