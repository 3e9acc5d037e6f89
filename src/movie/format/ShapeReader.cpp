/*
 * Turns the shape, morph-shape and glyph-outline bodies of a movie into model characters, reading
 * style arrays first and then edge records from a ByteReader. readShape and readMorphShape read
 * their style arrays and then hand the rest to readRecordsInto, which gathers records in a
 * per-thread buffer and copies them into the store-backed vector of the outline. New style arrays
 * met partway through a shape are appended to the shape's style groups, and the record names them
 * by index. Every style count and every batch of records is charged to the ReadBudget shared by
 * the load, and unknown fill types are reported through in.fail.
 */
#include "movie/format/TagReaders.h"

namespace quirven::movie {

namespace {

Gradient readGradient(ByteReader& in, int shapeVersion, bool focal)
{
    Gradient g;
    // Two bits can hold 3, which has no spread mode, so it is clamped to 2; the same clamp guards
    // the caps and join in readLineFlags.
    g.spread = SpreadMode(std::min<uint32_t>(in.bits(2), 2));
    g.interpolation = in.bits(2) == 1 ? Interpolation::Linear : Interpolation::Normal;
    // The stop count is four bits, so a gradient has 0 to 15 stops; the alignment that follows
    // means the stops start on a whole byte.
    unsigned count = in.bits(4);
    in.align();
    g.stops.resize(count);
    for (auto& stop : g.stops) {
        stop.ratio = in.u8();
        // Stops carry alpha only from shape version 3 on; earlier versions give three bytes per
        // colour.
        stop.color = shapeVersion >= 3 ? in.rgba() : in.rgb();
    }
    if (focal)
        g.focalPoint = std::clamp(in.fixed8().toDouble(), -1.0, 1.0);
    return g;
}

void readBitmapFill(ByteReader& in, uint8_t type, FillStyle& f)
{
    f.kind = FillKind::Bitmap;
    f.bitmapId = in.u16();
    f.matrix = in.matrix();
    // The type byte sets the two bitmap flags: 0x40 repeats and is smoothed, 0x41 is smoothed
    // only, 0x42 repeats only, and 0x43 is neither.
    f.bitmapRepeats = type == 0x40 || type == 0x42;
    f.bitmapSmoothed = type == 0x40 || type == 0x41;
}

// Fills `f` where it is kept: a style returned by value and copied into
// its array was read back before its stores had landed, which stalled.
void readFillStyleInto(ByteReader& in, int shapeVersion, FillStyle& f)
{
    uint8_t type = in.u8();
    switch (type) {
    case 0x00:
        f.color = shapeVersion >= 3 ? in.rgba() : in.rgb();
        break;
    case 0x10:
    case 0x12:
    case 0x13:
        f.kind = type == 0x10 ? FillKind::LinearGradient : type == 0x12 ? FillKind::RadialGradient : FillKind::FocalGradient;
        f.matrix = in.matrix();
        f.gradient = readGradient(in, shapeVersion, type == 0x13);
        break;
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
        readBitmapFill(in, type, f);
        break;
    default:
        // A style left here keeps its default-constructed values.
        in.fail(ReadError::BadCharacter, "has an unknown fill style type " + std::to_string(type));
    }
}

uint32_t readStyleCount(ByteReader& in, int shapeVersion, ReadBudget& budget)
{
    uint32_t count = in.u8();
    // For version 1 the byte 0xFF is a count of 255; from version 2 it means the true count
    // follows as sixteen bits.
    if (count == 0xFF && shapeVersion >= 2)
        count = in.u16();
    // The count is charged before any style is read, so an oversized count is refused before
    // reserve allocates room for it.
    budget.spendStyles(in, count);
    return count;
}

// The caps, join and scaling of the later line style form, which morph
// shapes share: sixteen bits of flags, then the miter limit for miter joins.
void readLineFlags(ByteReader& in, LineStyle& l)
{
    l.startCap = CapStyle(std::min<uint32_t>(in.bits(2), 2));
    l.join = JoinStyle(std::min<uint32_t>(in.bits(2), 2));
    l.hasFill = in.flag();
    l.scaleHorizontally = !in.flag();
    l.scaleVertically = !in.flag();
    // The hinting bit, five unused bits and the close bit are read only to step over them, keeping
    // the end cap in its place in the sixteen flag bits.
    in.bits(1); // pixel hinting
    in.bits(5);
    in.bits(1); // no close
    l.endCap = CapStyle(std::min<uint32_t>(in.bits(2), 2));
    in.align();
    if (l.join == JoinStyle::Miter)
        l.miterLimit = in.fixed8().toDouble();
}

void readLineStyleInto(ByteReader& in, int shapeVersion, LineStyle& l)
{
    l.width = in.u16();
    // Versions 1 to 3 give only a width and a colour; only version 4 has the flags and the
    // optional fill.
    if (shapeVersion < 4) {
        l.color = shapeVersion >= 3 ? in.rgba() : in.rgb();
        return;
    }
    readLineFlags(in, l);
    if (l.hasFill) {
        readFillStyleInto(in, shapeVersion, l.fill);
        // A filled line also keeps a plain colour: the solid colour, or the first gradient stop,
        // or a default Rgba when the fill has no stops.
        l.color = l.fill.kind == FillKind::Solid ? l.fill.color
                  : !l.fill.gradient.stops.empty() ? l.fill.gradient.stops.front().color : Rgba{};
    } else {
        l.color = in.rgba();
    }
}

StyleGroup readStyleGroup(ByteReader& in, int shapeVersion, ReadBudget& budget)
{
    // The group's arrays are made in the budget's store, so the styles live with the rest of the
    // movie.
    StyleGroup group(budget.store);
    uint32_t fillCount = readStyleCount(in, shapeVersion, budget);
    group.fills.reserve(fillCount);
    for (uint32_t i = 0; i < fillCount; ++i)
        readFillStyleInto(in, shapeVersion, group.fills.emplace_back());
    uint32_t lineCount = readStyleCount(in, shapeVersion, budget);
    group.lines.reserve(lineCount);
    for (uint32_t i = 0; i < lineCount; ++i)
        readLineStyleInto(in, shapeVersion, group.lines.emplace_back());
    return group;
}

// Reads records up to the end record. New style arrays go to `groups`
// when given; morph shapes and glyphs have none.
template <class Records>
void readRecordsInto(Records& out, ByteReader& in, int shapeVersion, ReadBudget& budget,
                     std::pmr::vector<StyleGroup>* groups)
{
    in.align();
    // These widths size the style indices in the style-change records; they stay in force until a
    // new style array brings new widths.
    unsigned fillBits = in.bits(4);
    unsigned lineBits = in.bits(4);
    // Records gather in a buffer kept between shapes, so each shape takes
    // room of its exact size instead of a growing vector's many.
    // A buffer left large by a huge shape is let go rather than kept.
    thread_local std::vector<ShapeRecord> gathered;
    gathered.clear();
    // A capacity past 65536 left by an earlier shape is released here, before this shape's records
    // start to gather.
    if (gathered.capacity() > 65536)
        std::vector<ShapeRecord>().swap(gathered);
    std::vector<ShapeRecord>& records = gathered;
    size_t spent = 0;
    for (;;) {
        // Records are charged in batches of 4096 rather than one by one; whatever is left over is
        // charged after the end record.
        if (++spent > 4096) {
            budget.spendRecords(in, spent);
            spent = 0;
        }
        // Filled in place: a record built on the stack and then copied was
        // read back before its scattered stores had landed, which stalled.
        ShapeRecord& r = records.emplace_back();
        // A set first bit marks an edge; the four-bit size gives widths from 2 to 17 bits, so 0
        // means 2 bits and 15 means 17.
        if (in.flag()) {
            bool straight = in.flag();
            unsigned n = in.bits(4) + 2;
            if (straight) {
                r.kind = ShapeRecord::Kind::Line;
                // A general line carries both deltas; otherwise the next flag picks a vertical
                // line (dy only) or a horizontal one (dx only), and the other delta stays 0.
                if (in.flag()) {
                    r.anchorDx = in.signedBits(n);
                    r.anchorDy = in.signedBits(n);
                } else if (in.flag()) {
                    r.anchorDy = in.signedBits(n);
                } else {
                    r.anchorDx = in.signedBits(n);
                }
            } else {
                r.kind = ShapeRecord::Kind::Curve;
                r.controlDx = in.signedBits(n);
                r.controlDy = in.signedBits(n);
                r.anchorDx = in.signedBits(n);
                r.anchorDy = in.signedBits(n);
            }
            continue;
        }
        unsigned flags = in.bits(5);
        // Five clear flag bits make the end record: the slot taken for it is dropped so that only
        // real records remain.
        if (flags == 0) {
            records.pop_back();
            break;
        }
        r.kind = ShapeRecord::Kind::StyleChange;
        // Flag bits, low to high: move, fill 0, fill 1, line, and new styles.
        if (flags & 0x01) {
            unsigned n = in.bits(5);
            r.hasMove = true;
            r.moveX = in.signedBits(n);
            r.moveY = in.signedBits(n);
        }
        if (flags & 0x02) {
            r.hasFill0 = true;
            r.fill0 = uint16_t(in.bits(fillBits));
        }
        if (flags & 0x04) {
            r.hasFill1 = true;
            r.fill1 = uint16_t(in.bits(fillBits));
        }
        if (flags & 0x08) {
            r.hasLine = true;
            r.line = uint16_t(in.bits(lineBits));
        }
        // New styles are read only when the caller passes groups and the version is at least 2;
        // otherwise the 0x10 bit is ignored.
        if ((flags & 0x10) && groups && shapeVersion >= 2) {
            r.hasNewStyles = true;
            // The index is the group's position once pushed; readShape's first group is 0, so the
            // first group met here gets 1.
            r.newStylesIndex = uint32_t(groups->size());
            groups->push_back(readStyleGroup(in, shapeVersion, budget));
            // The indices in later records are sized for the new arrays, so the bit widths are
            // read again.
            fillBits = in.bits(4);
            lineBits = in.bits(4);
        }
    }
    budget.spendRecords(in, spent);
    in.align();
    // The records are copied into `out`, whose own allocator decides where they are stored; the
    // thread's buffer is kept for the next shape.
    out.assign(records.begin(), records.end());
    if (gathered.capacity() > 65536)
        std::vector<ShapeRecord>().swap(gathered);
}

MorphFillStyle readMorphFill(ByteReader& in)
{
    MorphFillStyle m;
    uint8_t type = in.u8();
    switch (type) {
    case 0x00:
        m.start.color = in.rgba();
        m.end.color = in.rgba();
        break;
    case 0x10:
    case 0x12:
    case 0x13: {
        FillKind kind = type == 0x10 ? FillKind::LinearGradient : type == 0x12 ? FillKind::RadialGradient : FillKind::FocalGradient;
        m.start.kind = m.end.kind = kind;
        m.start.matrix = in.matrix();
        m.end.matrix = in.matrix();
        uint8_t head = in.u8();
        // One head byte serves both ends: bits 6 and 7 give the spread, bits 4 and 5 the
        // interpolation, and the low four bits the stop count.
        unsigned count = head & 0x0F;
        for (FillStyle* f : {&m.start, &m.end}) {
            f->gradient.spread = SpreadMode(std::min(head >> 6, 2));
            f->gradient.interpolation = ((head >> 4) & 3) == 1 ? Interpolation::Linear : Interpolation::Normal;
            f->gradient.stops.resize(count);
        }
        // Stops come in pairs, each start stop followed by its end stop, so both arrays are filled
        // in the same pass.
        for (unsigned i = 0; i < count; ++i) {
            m.start.gradient.stops[i].ratio = in.u8();
            m.start.gradient.stops[i].color = in.rgba();
            m.end.gradient.stops[i].ratio = in.u8();
            m.end.gradient.stops[i].color = in.rgba();
        }
        if (type == 0x13) {
            m.start.gradient.focalPoint = std::clamp(in.fixed8().toDouble(), -1.0, 1.0);
            m.end.gradient.focalPoint = std::clamp(in.fixed8().toDouble(), -1.0, 1.0);
        }
        break;
    }
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
        readBitmapFill(in, type, m.start);
        // Both ends share the bitmap and its flags; only the matrix differs, and the end matrix
        // follows the start matrix.
        m.end = m.start;
        m.end.matrix = in.matrix();
        break;
    default:
        in.fail(ReadError::BadCharacter, "has an unknown morph fill style type " + std::to_string(type));
    }
    return m;
}

MorphLineStyle readMorphLine(ByteReader& in, int morphVersion)
{
    MorphLineStyle m;
    m.start.width = in.u16();
    m.end.width = in.u16();
    // Version 1 morph lines have only widths and two colours.
    if (morphVersion == 1) {
        m.start.color = in.rgba();
        m.end.color = in.rgba();
        return m;
    }
    LineStyle& s = m.start;
    readLineFlags(in, s);
    // The end width is saved because copying the start style into `m.end` below overwrites it.
    uint16_t endWidth = m.end.width;
    if (s.hasFill) {
        MorphFillStyle fill = readMorphFill(in);
        s.fill = fill.start;
        m.end = s;
        m.end.fill = fill.end;
        s.color = fill.start.color;
        m.end.color = fill.end.color;
    } else {
        s.color = in.rgba();
        Rgba endColor = in.rgba();
        // Both ends share every flag read from the start style; only their colour, fill and width
        // differ.
        m.end = s;
        m.end.color = endColor;
    }
    m.end.width = endWidth;
    return m;
}

} // namespace

ShapeCharacter readShape(ByteReader& in, int shapeVersion, ReadBudget& budget)
{
    // The outline is made in place: assigning one would copy it out of the store.
    ShapeCharacter shape{in.rect(), ShapeOutline(budget.store)};
    // Version 4 adds edge bounds and a flag byte, which are read only to step past them.
    if (shapeVersion >= 4) {
        in.rect(); // edge bounds
        in.u8();   // scaling strokes and winding flags
    }
    // Group 0 is the shape's own style arrays; readRecordsInto appends any later groups.
    shape.outline.styleGroups.reserve(1);
    shape.outline.styleGroups.push_back(readStyleGroup(in, shapeVersion, budget));
    readRecordsInto(shape.outline.records, in, shapeVersion, budget, &shape.outline.styleGroups);
    return shape;
}

ShapeOutline readBareOutline(ByteReader& in, int shapeVersion, ReadBudget& budget)
{
    ShapeOutline outline(budget.store);
    // Group 0 holds a single default fill and no lines: the only style the records' indices can
    // name.
    outline.styleGroups.emplace_back(budget.store);
    outline.styleGroups[0].fills.resize(1);
    readRecordsInto(outline.records, in, shapeVersion, budget, nullptr);
    return outline;
}

MorphShapeCharacter readMorphShape(ByteReader& in, int morphVersion, ReadBudget& budget)
{
    MorphShapeCharacter morph;
    morph.startBounds = in.rect();
    morph.endBounds = in.rect();
    if (morphVersion >= 2) {
        in.rect();
        in.rect();
        in.u8();
    }
    uint32_t offset = in.u32();
    // The offset counts from the end of the offset field itself, so the position is taken after
    // in.u32().
    size_t endEdgesAt = in.position() + offset;
    // Morph style counts always take the version-2 form, where 0xFF means a sixteen-bit count
    // follows.
    uint32_t fillCount = readStyleCount(in, 2, budget);
    morph.fills.reserve(fillCount);
    for (uint32_t i = 0; i < fillCount; ++i)
        morph.fills.push_back(readMorphFill(in));
    uint32_t lineCount = readStyleCount(in, 2, budget);
    morph.lines.reserve(lineCount);
    for (uint32_t i = 0; i < lineCount; ++i)
        morph.lines.push_back(readMorphLine(in, morphVersion));
    readRecordsInto(morph.startRecords, in, 3, budget, nullptr);
    // The end edges are found by the offset only when it lies ahead and inside the bytes;
    // otherwise reading goes on right where the start edges ended.
    if (endEdgesAt > in.position() && endEdgesAt <= in.bytes().size())
        in.skip(endEdgesAt - in.position());
    readRecordsInto(morph.endRecords, in, 3, budget, nullptr);
    return morph;
}

} // namespace quirven::movie
