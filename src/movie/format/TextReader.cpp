/*
 * Reads font and text tag bodies: old- and new-form fonts with their glyph outlines, codes and
 * layout, font info tags, static text records and edit text fields. Both font readers collect
 * glyph offsets and hand them to readGlyphShapes, which cuts each glyph out of the tag and reads
 * it as a bare outline, charging the load's ReadBudget. Glyph codes from a font info tag fill
 * glyphs that already exist, so that tag must follow its font.
 */
#include "movie/format/TagReaders.h"

namespace quirven::movie {

namespace {

// Glyph shapes lie between consecutive offsets counted from the table's start.
void readGlyphShapes(ByteReader& in, std::span<const uint8_t> table, const std::vector<uint32_t>& offsets,
                     uint32_t endOffset, FontCharacter& font, int shapeVersion, ReadBudget& budget)
{
    // Each glyph is made around its outline: assigning an outline would
    // copy it out of the movie's store.
    font.glyphs.reserve(offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i) {
        uint32_t from = offsets[i];
        // A glyph ends where the next one starts; the last glyph ends at `endOffset`.
        uint32_t to = i + 1 < offsets.size() ? offsets[i + 1] : endOffset;
        if (from > to || to > table.size())
            in.fail(ReadError::RecordPastTag, "has a glyph outside the font");
        // Each glyph gets its own reader bounded to its slice, so a glyph's records cannot run
        // into the next one.
        ByteReader glyph(table.subspan(from, to - from), in.where());
        // A glyph of zero length gets an empty outline in the store, without reading anything.
        font.glyphs.push_back(Glyph{to > from ? readBareOutline(glyph, shapeVersion, budget) : ShapeOutline(budget.store)});
    }
}

} // namespace

FontCharacter readFont1(ByteReader& in, ReadBudget& budget)
{
    FontCharacter font;
    // The table starts at the offset table itself, because glyph offsets are counted from there.
    auto table = in.bytes().subspan(in.position());
    if (in.remaining() == 0)
        return font;
    uint16_t first = in.u16();
    // The offsets are sixteen bits each and the first glyph begins right after them, so the first
    // offset divided by 2 gives the count: a first offset of 10 means 5 glyphs.
    size_t count = first / 2;
    budget.spendGlyphs(in, count);
    std::vector<uint32_t> offsets{first};
    for (size_t i = 1; i < count; ++i)
        offsets.push_back(in.u16());
    readGlyphShapes(in, table, offsets, uint32_t(table.size()), font, 1, budget);
    // Whatever the glyph slices did not cover is stepped over, so the tag ends fully consumed.
    in.skip(in.remaining());
    return font;
}

FontCharacter readFont23(ByteReader& in, int fontVersion, ReadBudget& budget)
{
    FontCharacter font;
    uint8_t flags = in.u8();
    font.hasLayout = flags & 0x80;
    bool wideOffsets = flags & 0x08;
    bool wideCodes = flags & 0x04;
    font.italic = flags & 0x02;
    font.bold = flags & 0x01;
    in.u8(); // language
    uint8_t nameLength = in.u8();
    auto name = in.take(nameLength);
    font.name.assign(name.begin(), name.end());
    // Trailing zero bytes in the name are dropped.
    while (!font.name.empty() && font.name.back() == '\0')
        font.name.pop_back();
    // Version 3 fonts use a 20480-unit em square; others use 1024.
    font.emSquare = fontVersion == 3 ? 20480 : 1024;
    uint16_t count = in.u16();
    budget.spendGlyphs(in, count);
    size_t tableStart = in.position();
    auto table = in.bytes().subspan(tableStart);
    std::vector<uint32_t> offsets(count);
    for (auto& o : offsets)
        o = wideOffsets ? in.u32() : in.u16();
    // The code table offset is read when there are glyphs, or when bytes remain after an empty
    // offset table; otherwise it is taken as 0.
    uint32_t codeTableOffset = count > 0 || in.remaining() > 0 ? (wideOffsets ? in.u32() : in.u16()) : 0;
    readGlyphShapes(in, table, offsets, codeTableOffset, font, 1, budget);
    size_t codeTableAt = tableStart + codeTableOffset;
    // The code table must start after the offsets just read and lie within the tag; the skip below
    // depends on this to move forward.
    if (count > 0 && (codeTableAt < in.position() || codeTableAt > in.bytes().size()))
        in.fail(ReadError::RecordPastTag, "has its code table outside the tag");
    if (count > 0)
        in.skip(codeTableAt - in.position());
    // Codes go in glyph order, one per glyph, eight or sixteen bits as the flags say.
    for (auto& g : font.glyphs)
        g.code = wideCodes ? in.u16() : in.u8();
    if (font.hasLayout) {
        font.ascent = in.u16();
        font.descent = in.u16();
        font.leading = in.s16();
        for (auto& g : font.glyphs)
            g.advance = in.s16();
    }
    in.skip(in.remaining()); // glyph bounds and kerning are not used
    return font;
}

void readFontInfo(ByteReader& in, FontCharacter& font, bool secondForm)
{
    uint8_t nameLength = in.u8();
    auto name = in.take(nameLength);
    font.name.assign(name.begin(), name.end());
    uint8_t flags = in.u8();
    font.italic = flags & 0x04;
    font.bold = flags & 0x02;
    // The second form always uses sixteen-bit codes, whatever the flag says.
    bool wideCodes = (flags & 0x01) || secondForm;
    if (secondForm)
        in.u8(); // language
    // A tag with fewer codes than the font has glyphs leaves the rest of the codes unchanged.
    for (auto& g : font.glyphs) {
        if (in.atEnd())
            break;
        g.code = wideCodes ? in.u16() : in.u8();
    }
    in.skip(in.remaining());
}

StaticTextCharacter readStaticText(ByteReader& in, bool withAlpha)
{
    StaticTextCharacter text;
    text.bounds = in.rect();
    text.matrix = in.matrix();
    unsigned glyphBits = in.u8();
    unsigned advanceBits = in.u8();
    // Wider fields are refused before any glyph entry is read with them.
    if (glyphBits > 32 || advanceBits > 32)
        in.fail(ReadError::BadCharacter, "declares glyph fields wider than 32 bits");
    // Records follow until a zero flags byte.
    for (;;) {
        uint8_t flags = in.u8();
        if (flags == 0)
            break;
        TextRecord r;
        r.hasFont = flags & 0x08;
        r.hasColor = flags & 0x04;
        r.hasY = flags & 0x02;
        r.hasX = flags & 0x01;
        if (r.hasFont)
            r.fontId = in.u16();
        if (r.hasColor)
            r.color = withAlpha ? in.rgba() : in.rgb();
        if (r.hasX)
            r.x = in.s16();
        if (r.hasY)
            r.y = in.s16();
        // A height is given only when the record names a font, and it comes after the position.
        if (r.hasFont)
            r.height = in.u16();
        unsigned count = in.u8();
        r.glyphs.resize(count);
        for (auto& e : r.glyphs) {
            e.glyphIndex = in.bits(glyphBits);
            e.advance = in.signedBits(advanceBits);
        }
        // Each record's glyph entries are bit-packed, so the next record starts on a whole byte.
        in.align();
        text.records.push_back(std::move(r));
    }
    return text;
}

EditTextCharacter readEditText(ByteReader& in)
{
    EditTextCharacter t;
    t.bounds = in.rect();
    uint8_t f1 = in.u8();
    uint8_t f2 = in.u8();
    bool hasText = f1 & 0x80;
    t.wordWrap = f1 & 0x40;
    t.multiline = f1 & 0x20;
    bool hasColor = f1 & 0x04;
    bool hasMaxLength = f1 & 0x02;
    t.hasFont = f1 & 0x01;
    bool hasFontClass = f2 & 0x80;
    bool hasLayout = f2 & 0x20;
    t.border = f2 & 0x08;
    t.html = f2 & 0x02;
    t.useOutlines = f2 & 0x01;
    if (t.hasFont)
        t.fontId = in.u16();
    if (hasFontClass)
        t.fontClass = in.string();
    // A height is read when either a font id or a font class is given.
    if (t.hasFont || hasFontClass)
        t.height = in.u16();
    if (hasColor)
        t.color = in.rgba();
    // The maximum length is read only to step past it.
    if (hasMaxLength)
        in.u16();
    if (hasLayout) {
        uint8_t align = in.u8();
        // Alignment values above 3 fall back to Left.
        t.align = align <= 3 ? EditTextCharacter::Align(align) : EditTextCharacter::Align::Left;
        t.leftMargin = in.u16();
        t.rightMargin = in.u16();
        t.indent = in.u16();
        t.leading = in.s16();
    }
    t.variableName = in.string();
    if (hasText)
        t.initialText = in.string();
    return t;
}

} // namespace quirven::movie
