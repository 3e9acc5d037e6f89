#pragma once

#include "movie/model/ShapeRecords.h"
#include "movie/model/Timeline.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace quirven::movie {

struct ShapeCharacter {
    TwipsRect bounds;
    ShapeOutline outline;
};

// A shape with two outlines of matching edges and paired styles.
struct MorphShapeCharacter {
    TwipsRect startBounds, endBounds;
    std::vector<MorphFillStyle> fills;
    std::vector<MorphLineStyle> lines;
    std::vector<ShapeRecord> startRecords, endRecords;
};

// Bitmap bytes as stored; decoding happens when the renderer first needs them.
struct BitmapCharacter {
    enum class Encoding : uint8_t { Jpeg, JpegWithAlpha, Lossless, LosslessWithAlpha };
    Encoding encoding = Encoding::Jpeg;
    std::vector<uint8_t> data;       // JPEG (or PNG/GIF) stream, or zlib pixel data
    std::vector<uint8_t> alphaData;  // zlib alpha plane of JpegWithAlpha
    bool usesSharedTables = false;   // the old form that relies on the movie's JPEG tables
    uint8_t losslessFormat = 0;      // 3 palette, 4 15-bit, 5 32-bit
    uint16_t width = 0, height = 0;
    uint16_t paletteSize = 0;
};

struct SpriteCharacter {
    Timeline timeline;
};

struct Glyph {
    ShapeOutline outline; // in the font's em square units
    uint16_t code = 0;
    double advance = 0;   // em units
};

struct FontCharacter {
    std::string name;
    bool bold = false, italic = false;
    double emSquare = 1024; // 20480 for the third font form
    double ascent = 0, descent = 0, leading = 0;
    bool hasLayout = false;
    std::vector<Glyph> glyphs;
};

struct TextRecord {
    uint16_t fontId = 0;
    bool hasFont = false;
    Rgba color;
    bool hasColor = false;
    bool hasX = false, hasY = false;
    int32_t x = 0, y = 0;
    uint16_t height = 0; // twips
    struct Entry {
        uint32_t glyphIndex = 0;
        int32_t advance = 0;
    };
    std::vector<Entry> glyphs;
};

struct StaticTextCharacter {
    TwipsRect bounds;
    Matrix matrix;
    std::vector<TextRecord> records;
};

struct EditTextCharacter {
    enum class Align : uint8_t { Left, Right, Center, Justify };
    TwipsRect bounds;
    bool wordWrap = false, multiline = false, html = false, useOutlines = false, border = false;
    uint16_t fontId = 0;
    bool hasFont = false;
    std::string fontClass;
    uint16_t height = 240;
    Rgba color;
    Align align = Align::Left;
    uint16_t leftMargin = 0, rightMargin = 0, indent = 0;
    int16_t leading = 0;
    std::string variableName;
    std::string initialText;
};

// A button plays no part in input here; its up state is shown as a
// one-frame timeline that never advances.
struct ButtonCharacter {
    Timeline upState;
};

using Character = std::variant<ShapeCharacter, MorphShapeCharacter, BitmapCharacter, SpriteCharacter,
                               FontCharacter, StaticTextCharacter, EditTextCharacter, ButtonCharacter>;

} // namespace quirven::movie
