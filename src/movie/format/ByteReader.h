#pragma once

#include "movie/format/ReadError.h"
#include "movie/model/Units.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <span>
#include <string>

namespace quirven::movie {

// Names where a reader is for error messages. A tag is named by code and
// offset, and its text is only built when a message needs it: most tags
// never fail, and building the text for each one showed in load profiles.
struct ReadContext {
    const char* name = "file";
    int tagCode = -1; // when set, the name is "tag <code> at byte <offset>"
    size_t tagOffset = 0;
    std::string describe() const;
};

// Reads little-endian values and bit fields from a byte span. Every read
// either stays inside the span or throws RecordPastTag, so a tag parsed in
// a sub-reader can never see its neighbour's bytes.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes, const char* context = "file")
        : bytes_(bytes), context_{context} {}
    ByteReader(std::span<const uint8_t> bytes, ReadContext context) : bytes_(bytes), context_(context) {}

    // Whole bytes already loaded for bit reading but not used count as unread.
    size_t position() const { return pos_ - bitCount_ / 8; }
    size_t remaining() const { return bytes_.size() - position(); }
    bool atEnd() const { return position() >= bytes_.size(); }
    const ReadContext& where() const { return context_; }
    std::string context() const { return context_.describe(); }
    std::span<const uint8_t> bytes() const { return bytes_; }

    uint8_t u8() { align(); need(1); return bytes_[pos_++]; }
    uint16_t u16() { align(); need(2); uint16_t v = bytes_[pos_] | bytes_[pos_ + 1] << 8; pos_ += 2; return v; }
    int16_t s16() { return int16_t(u16()); }
    uint32_t u32()
    {
        align();
        need(4);
        uint32_t v = uint32_t(bytes_[pos_]) | uint32_t(bytes_[pos_ + 1]) << 8 | uint32_t(bytes_[pos_ + 2]) << 16
            | uint32_t(bytes_[pos_ + 3]) << 24;
        pos_ += 4;
        return v;
    }
    Fixed8 fixed8() { return Fixed8{s16()}; }
    std::span<const uint8_t> take(size_t n) { align(); need(n); auto s = bytes_.subspan(pos_, n); pos_ += n; return s; }
    std::span<const uint8_t> rest() { return take(remaining()); }
    void skip(size_t n) { take(n); }
    // A NUL-terminated string; a missing terminator ends it at the span's end.
    std::string string();

    // Bit fields, most significant bit first, as the format packs them.
    uint32_t bits(unsigned count)
    {
        if (count > bitCount_) {
            if (bytes_.size() - pos_ >= 8 && count <= 32)
                loadWord();
            else
                refill(count);
        }
        bitCount_ -= count;
        return uint32_t((bitBuffer_ >> bitCount_) & ((uint64_t(1) << count) - 1));
    }
    int32_t signedBits(unsigned count)
    {
        if (count == 0)
            return 0;
        uint32_t v = bits(count);
        if (count < 32 && (v & (1u << (count - 1))))
            v |= ~0u << count;
        return int32_t(v);
    }
    bool flag() { return bits(1) != 0; }
    void align()
    {
        pos_ -= bitCount_ / 8;
        bitCount_ = 0;
    }

    // A colour's bytes under one bounds check: the style readers take
    // colours in their busiest loops, and a check a byte kept the compiler
    // from inlining them there.
    Rgba rgb() { return color(3); }
    Rgba rgba() { return color(4); }
    TwipsRect rect();
    Matrix matrix();
    ColorTransform colorTransform(bool withAlpha);

    [[noreturn]] void fail(ReadError kind, const std::string& what) const;

private:
    Rgba color(size_t channels)
    {
        align();
        need(channels);
        Rgba c;
        c.r = bytes_[pos_];
        c.g = bytes_[pos_ + 1];
        c.b = bytes_[pos_ + 2];
        if (channels == 4)
            c.a = bytes_[pos_ + 3];
        pos_ += channels;
        return c;
    }
    void need(size_t n) const
    {
        if (n > bytes_.size() - pos_)
            fail(ReadError::RecordPastTag, "needs more bytes than it holds");
    }

    std::span<const uint8_t> bytes_;
    ReadContext context_;
    size_t pos_ = 0;
    void refill(unsigned count);
    // Tops the bit buffer up with the whole bytes that fit, from one
    // eight-byte load; the caller has checked that eight bytes remain.
    void loadWord()
    {
        uint64_t chunk;
        std::memcpy(&chunk, bytes_.data() + pos_, 8);
        if constexpr (std::endian::native == std::endian::little)
            chunk = __builtin_bswap64(chunk);
        unsigned room = (64 - bitCount_) / 8;
        bitBuffer_ = room == 8 ? chunk : bitBuffer_ << (room * 8) | chunk >> (64 - room * 8);
        bitCount_ += room * 8;
        pos_ += room;
    }

    uint64_t bitBuffer_ = 0;
    unsigned bitCount_ = 0;
};

} // namespace quirven::movie
