/*
 * Turns movie content into SWF tag bytes. TagStream adds each tag's header and body to one growing
 * buffer, and SwfWriter adds definition tags for shapes, morphs, sprites, bitmaps, fonts and text.
 * Each method builds its body in a local BitWriter and passes it to tag(), so tags land in the
 * order the calls are made. Shape-based tags take their bounds and edge records from ShapeBuilder.
 * zlib deflate packs bitmap pixels, JPEG alpha planes and, if asked, the whole file body that
 * bytes() puts after the 8-byte header.
 */
#include "swfwriter/SwfWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace quirven::swfwriter {

namespace {
std::vector<uint8_t> deflated(const std::vector<uint8_t>& data)
{
    // compressBound gives the worst-case output size; compress2 at level 6 writes the real length
    // back into size, and the buffer is then cut down to it.
    uLongf size = compressBound(uLong(data.size()));
    std::vector<uint8_t> packed(size);
    compress2(packed.data(), &size, data.data(), uLong(data.size()), 6);
    packed.resize(size);
    return packed;
}
} // namespace

void TagStream::tag(uint16_t code, const std::vector<uint8_t>& body, bool forceLongHeader)
{
    BitWriter w;
    // The short header keeps the length in the low 6 bits, and the value 0x3F there means a 32-bit
    // length follows, so bodies of 63 bytes or more need the long form. For example, code 26 with
    // a 10-byte body gives 26<<6|10 = 0x068A.
    if (body.size() >= 0x3F || forceLongHeader) {
        w.u16(uint16_t(code << 6 | 0x3F));
        w.u32(uint32_t(body.size()));
    } else {
        w.u16(uint16_t(code << 6 | body.size()));
    }
    const auto& head = w.data();
    bytes_.insert(bytes_.end(), head.begin(), head.end());
    bytes_.insert(bytes_.end(), body.begin(), body.end());
}

void TagStream::place(const Placement& p)
{
    BitWriter w;
    // PlaceObject3 (code 70) is used only when a blend mode is set; its second flags byte 0x02
    // marks the blend mode byte written last.
    bool three = p.blendMode != 0;
    // The flag bits follow the order in which the optional fields are written below; a ratio of -1
    // and a character id, clip depth or name of zero or empty leave their bit clear and their
    // field out.
    uint8_t flags = (p.move ? 0x01 : 0) | (p.characterId ? 0x02 : 0) | (p.hasMatrix ? 0x04 : 0)
        | (p.hasColorTransform ? 0x08 : 0) | (p.ratio >= 0 ? 0x10 : 0) | (!p.name.empty() ? 0x20 : 0)
        | (p.clipDepth ? 0x40 : 0);
    w.u8(flags);
    if (three)
        w.u8(0x02);
    w.u16(p.depth);
    if (p.characterId)
        w.u16(p.characterId);
    if (p.hasMatrix)
        w.matrix(p.matrix);
    if (p.hasColorTransform)
        w.colorTransform(p.colorTransform, true);
    if (p.ratio >= 0)
        w.u16(uint16_t(p.ratio));
    if (!p.name.empty())
        w.string(p.name);
    if (p.clipDepth)
        w.u16(p.clipDepth);
    if (three)
        w.u8(p.blendMode);
    tag(three ? 70 : 26, w.data());
}

void TagStream::remove(uint16_t depth)
{
    BitWriter w;
    w.u16(depth);
    tag(28, w.data());
}

void TagStream::frameLabel(const std::string& label)
{
    BitWriter w;
    w.string(label);
    tag(43, w.data());
}

void TagStream::actions(const std::vector<uint8_t>& codes)
{
    std::vector<uint8_t> body(codes);
    // The trailing zero ends the action list that the frame runs.
    body.push_back(0);
    tag(12, body);
}

void TagStream::gotoFrame(uint16_t frame, bool thenPlay)
{
    BitWriter w;
    // Action 0x81 carries a 2-byte length of 2 (the frame number), then a play or stop action,
    // then the zero that ends the list.
    w.u8(0x81);
    w.u16(2);
    w.u16(frame);
    w.u8(thenPlay ? 0x06 : 0x07);
    w.u8(0);
    tag(12, w.data());
}

void TagStream::gotoLabel(const std::string& label, bool thenPlay)
{
    BitWriter w;
    w.u8(0x8C);
    // The record length is the label's characters plus one, covering the terminating byte after
    // the label.
    w.u16(uint16_t(label.size() + 1));
    w.string(label);
    w.u8(thenPlay ? 0x06 : 0x07);
    w.u8(0);
    tag(12, w.data());
}

void SwfWriter::background(Color c)
{
    BitWriter w;
    w.rgb(c);
    tag(9, w.data());
}

void SwfWriter::defineShape(uint16_t id, const ShapeBuilder& shape, int version)
{
    BitWriter w;
    w.u16(id);
    w.rect(shape.minX(), shape.maxX(), shape.minY(), shape.maxY());
    // Version 4 repeats the bounds as the edge bounds and then adds a flags byte of zero.
    if (version >= 4) {
        w.rect(shape.minX(), shape.maxX(), shape.minY(), shape.maxY());
        w.u8(0);
    }
    shape.encode(w, version);
    // Indexed by the clamped version: 1→2, 2→22, 3→32, 4→83, so index 0 is never read; encode
    // still receives the unclamped version.
    static constexpr uint16_t codes[] = {2, 2, 22, 32, 83};
    tag(codes[std::clamp(version, 1, 4)], w.data());
}

void SwfWriter::defineMorphShape(uint16_t id, const ShapeBuilder& start, const ShapeBuilder& end,
                                 const std::vector<std::pair<Color, Color>>& solidFills)
{
    std::vector<std::pair<FillSpec, FillSpec>> fills;
    for (const auto& [a, b] : solidFills)
        fills.emplace_back(FillSpec::solid(a), FillSpec::solid(b));
    defineMorphShape(id, start, end, fills);
}

void SwfWriter::defineMorphShape(uint16_t id, const ShapeBuilder& start, const ShapeBuilder& end,
                                 const std::vector<std::pair<FillSpec, FillSpec>>& fills)
{
    BitWriter w;
    w.u16(id);
    w.rect(start.minX(), start.maxX(), start.minY(), start.maxY());
    w.rect(end.minX(), end.maxX(), end.minY(), end.maxY());
    BitWriter styles;
    styles.u8(uint8_t(fills.size()));
    for (const auto& [a, b] : fills) {
        styles.u8(uint8_t(a.kind));
        // Solid pairs write only the start and end colours. Other kinds write both matrices and
        // then paired stops, as many as the shorter end has.
        if (a.kind == FillSpec::Kind::Solid) {
            styles.rgba(a.color);
            styles.rgba(b.color);
            continue;
        }
        styles.matrix(a.matrix);
        styles.matrix(b.matrix);
        const size_t stops = std::min(a.stops.size(), b.stops.size());
        styles.u8(uint8_t(stops));
        for (size_t i = 0; i < stops; ++i) {
            styles.u8(a.stops[i].ratio);
            styles.rgba(a.stops[i].color);
            styles.u8(b.stops[i].ratio);
            styles.rgba(b.stops[i].color);
        }
    }
    styles.u8(0); // no lines
    BitWriter startEdges;
    start.encodeEdges(startEdges);
    const auto& s = styles.data();
    const auto& e = startEdges.data();
    // This offset counts from just past itself to the end edges, which is the style bytes plus the
    // start edges.
    w.u32(uint32_t(s.size() + e.size()));
    w.bytes(s);
    w.bytes(e);
    BitWriter endEdges;
    end.encodeEdges(endEdges);
    w.bytes(endEdges.data());
    tag(46, w.data());
}

void SwfWriter::defineSprite(uint16_t id, const TagStream& body, uint16_t frameCount)
{
    BitWriter w;
    w.u16(id);
    w.u16(frameCount);
    w.bytes(body.data());
    tag(39, w.data());
}

void SwfWriter::defineLossless(uint16_t id, int width, int height, const std::vector<uint32_t>& argb, bool withAlpha)
{
    std::vector<uint8_t> pixels;
    pixels.reserve(argb.size() * 4);
    for (uint32_t p : argb) {
        // Without alpha, a is 255, so pre leaves the channels as they are and the first byte is 0.
        // With alpha, the channels are premultiplied: alpha 128 with red 255 gives 255*128/255 =
        // 128.
        uint8_t a = withAlpha ? uint8_t(p >> 24) : 255;
        auto pre = [a](uint32_t c) { return uint8_t((c & 0xFF) * a / 255); };
        pixels.push_back(withAlpha ? a : 0);
        pixels.push_back(pre(p >> 16));
        pixels.push_back(pre(p >> 8));
        pixels.push_back(pre(p));
    }
    std::vector<uint8_t> packed = deflated(pixels);
    BitWriter w;
    w.u16(id);
    // Format 5 stores 32-bit pixels, four bytes each, in the deflated block.
    w.u8(5);
    w.u16(uint16_t(width));
    w.u16(uint16_t(height));
    w.bytes(packed);
    tag(withAlpha ? 36 : 20, w.data());
}

void SwfWriter::defineJpeg2(uint16_t id, const std::vector<uint8_t>& jpeg)
{
    BitWriter w;
    w.u16(id);
    w.bytes(jpeg);
    tag(21, w.data());
}

void SwfWriter::defineJpeg3(uint16_t id, const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& alpha)
{
    BitWriter w;
    w.u16(id);
    // The JPEG length tells a reader where the deflated alpha plane begins.
    w.u32(uint32_t(jpeg.size()));
    w.bytes(jpeg);
    w.bytes(deflated(alpha));
    tag(35, w.data());
}

void SwfWriter::defineFont2(uint16_t id, const std::string& name, const std::vector<GlyphSpec>& glyphs, int16_t ascent,
                            int16_t descent)
{
    std::vector<std::vector<uint8_t>> shapes;
    for (const auto& g : glyphs) {
        BitWriter s;
        g.outline.encodeEdges(s);
        shapes.push_back(s.data());
    }
    // Offsets count from the offset table; wide offsets keep the sums simple.
    uint32_t offset = uint32_t(glyphs.size() * 4 + 4);
    BitWriter w;
    w.u16(id);
    w.u8(0x80 | 0x08 | 0x04); // layout, wide offsets, wide codes
    w.u8(1);
    w.u8(uint8_t(name.size()));
    for (char c : name)
        w.u8(uint8_t(c));
    w.u16(uint16_t(glyphs.size()));
    for (const auto& s : shapes) {
        w.u32(offset);
        offset += uint32_t(s.size());
    }
    // After the loop, offset points past the last shape, which is where the code table starts.
    w.u32(offset);
    for (const auto& s : shapes)
        w.bytes(s);
    for (const auto& g : glyphs)
        w.u16(g.code);
    w.u16(uint16_t(ascent));
    w.u16(uint16_t(descent));
    // After ascent and descent come a leading of zero, then one advance per glyph, then empty
    // bounds for each glyph and a kerning count of zero.
    w.u16(0);
    for (const auto& g : glyphs)
        w.u16(uint16_t(g.advance));
    for (size_t i = 0; i < glyphs.size(); ++i)
        w.rect(0, 0, 0, 0);
    w.u16(0);
    tag(48, w.data());
}

void SwfWriter::defineText(uint16_t id, int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax,
                           const std::vector<TextRun>& runs)
{
    BitWriter w;
    w.u16(id);
    w.rect(xMin, xMax, yMin, yMax);
    w.matrix({});
    // A fixed 16 bits for both fields fits every uint16 glyph index and int16 advance without
    // measuring the runs.
    const unsigned glyphBits = 16, advanceBits = 16;
    w.u8(glyphBits);
    w.u8(advanceBits);
    for (const TextRun& run : runs) {
        // The record flag 0x80 plus the bits for font, colour, y and x, so every run restates all
        // of them.
        w.u8(0x80 | 0x08 | 0x04 | 0x02 | 0x01);
        w.u16(run.fontId);
        w.rgba(run.color);
        w.u16(uint16_t(run.x));
        w.u16(uint16_t(run.y));
        w.u16(run.height);
        w.u8(uint8_t(run.glyphs.size()));
        for (const auto& g : run.glyphs) {
            w.bits(g.index, glyphBits);
            w.signedBits(g.advance, advanceBits);
        }
        // Each run's packed glyph entries are padded out to a byte before the next record or the
        // closing zero.
        w.flush();
    }
    w.u8(0);
    tag(33, w.data());
}

void SwfWriter::defineEditText(uint16_t id, const EditTextSpec& s)
{
    BitWriter w;
    w.u16(id);
    w.rect(s.xMin, s.xMax, s.yMin, s.yMax);
    bool hasFont = s.fontId != 0;
    // A font class name is written only when no font id is given; with neither, no height is
    // written either.
    bool hasClass = !hasFont && !s.fontName.empty();
    // Text, read-only and colour bits are always set, so the colour and the text are always
    // written; the second byte always sets the layout and no-select bits.
    w.u8(uint8_t(0x80 | (s.wordWrap ? 0x40 : 0) | (s.multiline ? 0x20 : 0) | 0x08 | 0x04 | (hasFont ? 0x01 : 0)));
    w.u8(uint8_t((hasClass ? 0x80 : 0) | 0x20 | 0x10));
    if (hasFont)
        w.u16(s.fontId);
    if (hasClass)
        w.string(s.fontName);
    if (hasFont || hasClass)
        w.u16(s.height);
    w.rgba(s.color);
    w.u8(s.align);
    // With the alignment byte, these four zero u16 values make up the layout; an empty variable
    // name follows before the text.
    w.u16(0);
    w.u16(0);
    w.u16(0);
    w.u16(0);
    w.string("");
    w.string(s.text);
    tag(37, w.data());
}

std::vector<uint8_t> SwfWriter::bytes(bool compressed, uint16_t frameCount) const
{
    BitWriter body;
    body.rect(0, width_, 0, height_);
    // The frame rate is stored in 8.8 fixed point: 12 fps becomes 3072.
    body.u16(uint16_t(std::lround(frameRate_ * 256)));
    body.u16(frameCount);
    body.bytes(data());
    std::vector<uint8_t> inner = body.data();
    inner.push_back(0); // End tag
    inner.push_back(0);
    // The first byte 'C' marks a zlib-compressed body and 'F' an uncompressed one; the version
    // byte follows 'W' and 'S'.
    std::vector<uint8_t> file{uint8_t(compressed ? 'C' : 'F'), 'W', 'S', version_};
    // The length is the uncompressed total: 8 header bytes plus the body with its End tag, even
    // when the body is compressed.
    uint32_t length = uint32_t(inner.size() + 8);
    for (int i = 0; i < 4; ++i)
        file.push_back(uint8_t(length >> (8 * i)));
    if (!compressed) {
        file.insert(file.end(), inner.begin(), inner.end());
        return file;
    }
    std::vector<uint8_t> packed = deflated(inner);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

} // namespace quirven::swfwriter
