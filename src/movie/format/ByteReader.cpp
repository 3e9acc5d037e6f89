/*
 * Holds the less common reading paths of ByteReader: strings, the bit buffer's slow refill, and
 * the bit-packed rectangle, matrix and colour transform records. Each packed record aligns before
 * and after its bit fields, so byte reads on either side of it see whole bytes.
 */
#include "movie/format/ByteReader.h"

namespace quirven::movie {

std::string ReadContext::describe() const
{
    // A reader with no tag code set gives its plain name, such as "file" or "header".
    if (tagCode < 0)
        return name;
    return "tag " + std::to_string(tagCode) + " at byte " + std::to_string(tagOffset);
}

void ByteReader::fail(ReadError kind, const std::string& what) const
{
    throw FormatError(kind, context_.describe() + " " + what);
}

std::string ByteReader::string()
{
    align();
    size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != 0)
        ++pos_;
    std::string s(reinterpret_cast<const char*>(bytes_.data()) + start, pos_ - start);
    // Steps over the terminator only when one was found, so a string with no terminator leaves the
    // reader at the span's end.
    if (pos_ < bytes_.size())
        ++pos_;
    return s;
}

void ByteReader::refill(unsigned count)
{
    // Byte by byte near the span's end, where an eight-byte load would overrun.
    while (bitCount_ <= 56 && pos_ < bytes_.size()) {
        bitBuffer_ = bitBuffer_ << 8 | bytes_[pos_++];
        bitCount_ += 8;
    }
    // Fails when the span ran out before count bits were buffered, or when more than 32 are asked
    // for, which the uint32_t result cannot hold.
    if (count > bitCount_ || count > 32)
        fail(ReadError::RecordPastTag, "needs more bytes than it holds");
}

TwipsRect ByteReader::rect()
{
    align();
    // One five-bit width, 0 to 31 bits, is shared by all four coordinates.
    unsigned n = bits(5);
    TwipsRect r;
    r.xMin = signedBits(n);
    r.xMax = signedBits(n);
    r.yMin = signedBits(n);
    r.yMax = signedBits(n);
    align();
    return r;
}

Matrix ByteReader::matrix()
{
    align();
    Matrix m;
    if (flag()) {
        unsigned n = bits(5);
        m.scaleX = Fixed16{signedBits(n)}.toDouble();
        m.scaleY = Fixed16{signedBits(n)}.toDouble();
    }
    if (flag()) {
        unsigned n = bits(5);
        m.skew0 = Fixed16{signedBits(n)}.toDouble();
        m.skew1 = Fixed16{signedBits(n)}.toDouble();
    }
    unsigned n = bits(5);
    m.translateX = signedBits(n);
    m.translateY = signedBits(n);
    align();
    return m;
}

ColorTransform ByteReader::colorTransform(bool withAlpha)
{
    align();
    ColorTransform c;
    bool hasAdd = flag();
    bool hasMult = flag();
    // A four-bit width is shared by every term, and the multiply terms come before the add terms
    // even though the add flag is read first.
    unsigned n = bits(4);
    if (hasMult) {
        c.multR = signedBits(n);
        c.multG = signedBits(n);
        c.multB = signedBits(n);
        if (withAlpha)
            c.multA = signedBits(n);
    }
    if (hasAdd) {
        c.addR = signedBits(n);
        c.addG = signedBits(n);
        c.addB = signedBits(n);
        if (withAlpha)
            c.addA = signedBits(n);
    }
    align();
    return c;
}

} // namespace quirven::movie
