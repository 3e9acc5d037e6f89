/*
 * Builds byte streams for the movie format. Whole bytes go straight into the buffer, while bit
 * fields collect in a pending byte, most significant bit first, until eight are filled. Every
 * byte-sized write and each compound record (rect, matrix, colour transform) flushes first, so it
 * starts on a byte boundary. The records also flush at their end, so whatever follows is aligned
 * too.
 */
#include "swfwriter/BitWriter.h"

#include <cmath>

namespace quirven::swfwriter {

void BitWriter::bits(uint32_t value, unsigned count)
{
    for (unsigned i = count; i > 0; --i) {
        pending_ = pending_ << 1 | ((value >> (i - 1)) & 1);
        if (++pendingCount_ == 8) {
            bytes_.push_back(uint8_t(pending_));
            pending_ = 0;
            pendingCount_ = 0;
        }
    }
}

void BitWriter::flush()
{
    if (pendingCount_ > 0) {
        // The unfilled low bits are zero: bits(5, 3) followed by flush() gives 10100000, that is
        // 0xA0.
        bytes_.push_back(uint8_t(pending_ << (8 - pendingCount_)));
        pending_ = 0;
        pendingCount_ = 0;
    }
}

unsigned BitWriter::signedWidth(std::initializer_list<int32_t> values)
{
    unsigned width = 1;
    for (int32_t v : values) {
        unsigned n = 1;
        // Grows n until v fits in [-2^(n-1), 2^(n-1)). Both 5 and -8 need 4 bits, and n stops at
        // 32.
        while (n < 32 && (v < -(int64_t(1) << (n - 1)) || v >= (int64_t(1) << (n - 1))))
            ++n;
        width = std::max(width, n);
    }
    return width;
}

void BitWriter::rect(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax)
{
    flush();
    unsigned n = signedWidth({xMin, xMax, yMin, yMax});
    bits(n, 5);
    for (int32_t v : {xMin, xMax, yMin, yMax})
        signedBits(v, n);
    flush();
}

void BitWriter::matrix(const Transform& m)
{
    flush();
    // Scales and skews are 16.16 fixed point, so 1.5 becomes 98304.
    auto fixed = [](double v) { return int32_t(std::lround(v * 65536.0)); };
    bool hasScale = m.scaleX != 1 || m.scaleY != 1;
    bits(hasScale, 1);
    if (hasScale) {
        unsigned n = signedWidth({fixed(m.scaleX), fixed(m.scaleY)});
        bits(n, 5);
        signedBits(fixed(m.scaleX), n);
        signedBits(fixed(m.scaleY), n);
    }
    bool hasRotate = m.skew0 != 0 || m.skew1 != 0;
    bits(hasRotate, 1);
    if (hasRotate) {
        unsigned n = signedWidth({fixed(m.skew0), fixed(m.skew1)});
        bits(n, 5);
        signedBits(fixed(m.skew0), n);
        signedBits(fixed(m.skew1), n);
    }
    // With no translation the width is 0, and the two signedBits calls below write nothing.
    unsigned n = (m.tx == 0 && m.ty == 0) ? 0 : signedWidth({m.tx, m.ty});
    bits(n, 5);
    signedBits(m.tx, n);
    signedBits(m.ty, n);
    flush();
}

void BitWriter::colorTransform(const ColorTransformValue& c, bool withAlpha)
{
    flush();
    bool hasAdd = c.addR || c.addG || c.addB || (withAlpha && c.addA);
    bool hasMult = c.multR != 256 || c.multG != 256 || c.multB != 256 || (withAlpha && c.multA != 256);
    bits(hasAdd, 1);
    bits(hasMult, 1);
    // One width serves all eight values. A multiplier of 256 alone needs 10 bits, which still fits
    // the 4-bit field.
    unsigned n = signedWidth({c.multR, c.multG, c.multB, c.multA, c.addR, c.addG, c.addB, c.addA});
    bits(n, 4);
    if (hasMult) {
        signedBits(c.multR, n);
        signedBits(c.multG, n);
        signedBits(c.multB, n);
        if (withAlpha)
            signedBits(c.multA, n);
    }
    if (hasAdd) {
        signedBits(c.addR, n);
        signedBits(c.addG, n);
        signedBits(c.addB, n);
        if (withAlpha)
            signedBits(c.addA, n);
    }
    flush();
}

} // namespace quirven::swfwriter
