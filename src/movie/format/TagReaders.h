#pragma once

// The per-tag parsers the reader dispatches to. Each takes a sub-reader
// bounded by the tag's length and throws FormatError on a structural fault.

#include "movie/format/ByteReader.h"
#include "movie/model/Characters.h"

#include <memory_resource>
#include <string>
#include <vector>

namespace quirven::movie {

// Budget shared by one load so that a small hostile file cannot make the
// model grow without bound.
struct ReadBudget {
    size_t shapeRecordsLeft = 4'000'000;
    size_t styleEntriesLeft = 1'000'000;
    size_t glyphsLeft = 200'000;
    // Where the shapes' arrays go: the movie's own store.
    std::pmr::memory_resource* store = std::pmr::get_default_resource();
    void spendRecords(ByteReader& in, size_t n);
    void spendStyles(ByteReader& in, size_t n);
    void spendGlyphs(ByteReader& in, size_t n);
};

// shapeVersion is 1..4 after DefineShape, DefineShape2, 3 and 4.
ShapeCharacter readShape(ByteReader& in, int shapeVersion, ReadBudget& budget);
MorphShapeCharacter readMorphShape(ByteReader& in, int morphVersion, ReadBudget& budget);
// A glyph or other shape without style arrays (one fill bit, no lines).
ShapeOutline readBareOutline(ByteReader& in, int shapeVersion, ReadBudget& budget);

BitmapCharacter readJpeg(ByteReader& in, int jpegVersion);
BitmapCharacter readLossless(ByteReader& in, bool withAlpha);

FontCharacter readFont1(ByteReader& in, ReadBudget& budget);
FontCharacter readFont23(ByteReader& in, int fontVersion, ReadBudget& budget);
void readFontInfo(ByteReader& in, FontCharacter& font, bool wideCodes);
StaticTextCharacter readStaticText(ByteReader& in, bool withAlpha);
EditTextCharacter readEditText(ByteReader& in);

PlaceObject readPlaceObject(ByteReader& in, int placeVersion);
std::vector<FrameAction> readActions(ByteReader& in);
ButtonCharacter readButton(ByteReader& in, int buttonVersion);

} // namespace quirven::movie
