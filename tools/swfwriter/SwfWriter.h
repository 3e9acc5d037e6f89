#pragma once

#include "swfwriter/BitWriter.h"
#include "swfwriter/ShapeBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quirven::swfwriter {

struct Placement {
    uint16_t depth = 1;
    uint16_t characterId = 0; // 0: keep the character at the depth
    bool move = false;
    bool hasMatrix = false;
    Transform matrix;
    bool hasColorTransform = false;
    ColorTransformValue colorTransform;
    int32_t ratio = -1;     // -1: none
    uint16_t clipDepth = 0;
    uint8_t blendMode = 0;  // 0: none (written with PlaceObject3 otherwise)
    std::string name;
};

struct GlyphSpec {
    uint16_t code = 0;
    ShapeBuilder outline; // em square of 1024 units, baseline at 0, y down
    int16_t advance = 0;
};

struct TextGlyph {
    uint32_t index = 0;
    int32_t advance = 0;
};

struct TextRun {
    uint16_t fontId = 0;
    uint16_t height = 240;
    Color color;
    int16_t x = 0, y = 0;
    std::vector<TextGlyph> glyphs;
};

struct EditTextSpec {
    int32_t xMin = 0, xMax = 2000, yMin = 0, yMax = 400;
    std::string text;
    std::string fontName; // used through a font class when no font id is given
    uint16_t fontId = 0;
    uint16_t height = 240;
    Color color;
    uint8_t align = 0; // 0 left, 1 right, 2 centre, 3 justify
    bool wordWrap = false, multiline = false;
};

// The tags of one timeline: the movie's, or a sprite's body.
class TagStream {
public:
    void tag(uint16_t code, const std::vector<uint8_t>& body, bool forceLongHeader = false);
    void showFrame() { tag(1, {}); }
    void place(const Placement& p);
    void remove(uint16_t depth);
    void frameLabel(const std::string& label);
    // Frame actions from codes: 0x06 play, 0x07 stop, 0x04 next, 0x05 previous.
    void actions(const std::vector<uint8_t>& simpleCodes);
    void gotoFrame(uint16_t frame, bool thenPlay);
    void gotoLabel(const std::string& label, bool thenPlay);
    void end() { tag(0, {}); }
    const std::vector<uint8_t>& data() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Writes a whole movie: header, definitions and frames.
class SwfWriter : public TagStream {
public:
    SwfWriter(int32_t widthTwips, int32_t heightTwips, double frameRate = 12, uint8_t version = 8)
        : width_(widthTwips), height_(heightTwips), frameRate_(frameRate), version_(version) {}

    void background(Color c);
    void defineShape(uint16_t id, const ShapeBuilder& shape, int version = 3);
    void defineMorphShape(uint16_t id, const ShapeBuilder& start, const ShapeBuilder& end,
                          const std::vector<std::pair<Color, Color>>& solidFills);
    // Fills as (start, end) pairs of one kind, solid or gradient; a gradient's
    // ends have the same number of stops.
    void defineMorphShape(uint16_t id, const ShapeBuilder& start, const ShapeBuilder& end,
                          const std::vector<std::pair<FillSpec, FillSpec>>& fills);
    void defineSprite(uint16_t id, const TagStream& body, uint16_t frameCount);
    void defineLossless(uint16_t id, int width, int height, const std::vector<uint32_t>& argb, bool withAlpha);
    void defineJpeg2(uint16_t id, const std::vector<uint8_t>& jpeg);
    // A JPEG with an alpha plane of one byte a pixel, rows top first, which
    // is stored zlib-compressed after it.
    void defineJpeg3(uint16_t id, const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& alpha);
    void defineFont2(uint16_t id, const std::string& name, const std::vector<GlyphSpec>& glyphs, int16_t ascent = 900,
                     int16_t descent = 200);
    void defineText(uint16_t id, int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax, const std::vector<TextRun>& runs);
    void defineEditText(uint16_t id, const EditTextSpec& field);

    // The file: uncompressed or zlib-compressed body after an 8-byte header.
    std::vector<uint8_t> bytes(bool compressed = false, uint16_t frameCount = 0) const;

private:
    int32_t width_, height_;
    double frameRate_;
    uint8_t version_;
};

} // namespace quirven::swfwriter
