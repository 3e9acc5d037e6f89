/*
 * Runs a single zlib inflate call over the whole input, writing into room the caller supplies.
 */
#include "movie/format/Inflate.h"

#include <zlib.h>

namespace quirven::movie {

Inflated inflateInto(std::span<const uint8_t> compressed, std::span<uint8_t> room)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return {0, true};
    z.next_in = const_cast<Bytef*>(compressed.data());
    z.avail_in = uInt(compressed.size());
    z.next_out = room.data();
    z.avail_out = uInt(room.size());
    int rc = inflate(&z, Z_FINISH);
    // Z_BUF_ERROR and Z_OK mean the input or the room ran out, so only other codes count as
    // damage.
    Inflated result{room.size() - z.avail_out, rc != Z_STREAM_END && rc != Z_BUF_ERROR && rc != Z_OK};
    inflateEnd(&z);
    return result;
}

} // namespace quirven::movie
