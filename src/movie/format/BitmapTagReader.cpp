/*
 * Turns the body of a bitmap definition tag, read after its character id, into a BitmapCharacter
 * that keeps the encoded bytes for decoding later. JPEG tags split their bytes into image data and
 * alpha data, and lossless tags read a small header first. Both readers take every byte left in
 * the tag, so the caller has nothing to skip.
 */
#include "movie/format/TagReaders.h"

namespace quirven::movie {

namespace {
// Copies the bytes, so the character does not point into the buffer being read.
std::vector<uint8_t> copy(std::span<const uint8_t> s) { return {s.begin(), s.end()}; }
}

// jpegVersion: 1 DefineBits, 2 DefineBitsJPEG2, 3 DefineBitsJPEG3, 4 DefineBitsJPEG4.
BitmapCharacter readJpeg(ByteReader& in, int jpegVersion)
{
    BitmapCharacter b;
    b.encoding = BitmapCharacter::Encoding::Jpeg;
    b.usesSharedTables = jpegVersion == 1;
    if (jpegVersion >= 3) {
        // Versions 3 and 4 begin with a 32-bit length for the image bytes, and every byte after
        // those bytes is alpha data.
        uint32_t alphaOffset = in.u32();
        if (jpegVersion == 4)
            in.u16(); // deblocking strength: the filter is not applied
        // Checked before take, so the message names the declared length rather than a plain
        // overrun.
        if (alphaOffset > in.remaining())
            in.fail(ReadError::RecordPastTag, "declares image data longer than the tag");
        b.data = copy(in.take(alphaOffset));
        b.alphaData = copy(in.rest());
        b.encoding = BitmapCharacter::Encoding::JpegWithAlpha;
        return b;
    }
    b.data = copy(in.rest());
    return b;
}

BitmapCharacter readLossless(ByteReader& in, bool withAlpha)
{
    BitmapCharacter b;
    b.encoding = withAlpha ? BitmapCharacter::Encoding::LosslessWithAlpha : BitmapCharacter::Encoding::Lossless;
    b.losslessFormat = in.u8();
    if (b.losslessFormat != 3 && b.losslessFormat != 4 && b.losslessFormat != 5)
        in.fail(ReadError::BadCharacter, "has an unknown lossless bitmap format " + std::to_string(b.losslessFormat));
    b.width = in.u16();
    b.height = in.u16();
    // Only format 3 carries a byte holding the palette size minus one: 255 gives 256 entries,
    // which uint16_t holds without wrapping.
    if (b.losslessFormat == 3)
        b.paletteSize = uint16_t(in.u8() + 1);
    b.data = copy(in.rest());
    return b;
}

} // namespace quirven::movie
