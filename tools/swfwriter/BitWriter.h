#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quirven::swfwriter {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Affine transform as the format stores it (scales and skews as doubles,
// translation in twips).
struct Transform {
    double scaleX = 1, skew0 = 0, skew1 = 0, scaleY = 1;
    int32_t tx = 0, ty = 0;
    static Transform translate(int32_t x, int32_t y) { return {1, 0, 0, 1, x, y}; }
};

struct ColorTransformValue {
    int16_t multR = 256, multG = 256, multB = 256, multA = 256;
    int16_t addR = 0, addG = 0, addB = 0, addA = 0;
};

// Appends little-endian values and most-significant-first bit fields.
class BitWriter {
public:
    void u8(uint8_t v) { flush(); bytes_.push_back(v); }
    void u16(uint16_t v) { u8(uint8_t(v)); u8(uint8_t(v >> 8)); }
    void u32(uint32_t v) { u16(uint16_t(v)); u16(uint16_t(v >> 16)); }
    void bytes(const std::vector<uint8_t>& b) { flush(); bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    void string(const std::string& s) { flush(); bytes_.insert(bytes_.end(), s.begin(), s.end()); bytes_.push_back(0); }
    void bits(uint32_t value, unsigned count);
    void signedBits(int32_t value, unsigned count) { bits(uint32_t(value), count); }
    void flush();

    void rgb(Color c) { u8(c.r); u8(c.g); u8(c.b); }
    void rgba(Color c) { rgb(c); u8(c.a); }
    void rect(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax);
    void matrix(const Transform& m);
    void colorTransform(const ColorTransformValue& c, bool withAlpha);

    const std::vector<uint8_t>& data() { flush(); return bytes_; }

    // Bits needed to hold each value as a signed field.
    static unsigned signedWidth(std::initializer_list<int32_t> values);

private:
    std::vector<uint8_t> bytes_;
    uint32_t pending_ = 0;
    unsigned pendingCount_ = 0;
};

} // namespace quirven::swfwriter
