/*
 * Records a shape as a list of operations and encodes it as shape records. Drawing calls store
 * absolute points in ops_ and grow the bounding box; style groups live in groups_, and encode
 * writes the first group ahead of the records. encodeRecords turns points into deltas from a
 * running pen position and picks the smallest field widths. It switches the index widths whenever
 * a NewStyles op brings in a new group. encodeEdges writes the same records with no style table,
 * one fill bit and no line bits.
 */
#include "swfwriter/ShapeBuilder.h"

#include <algorithm>
#include <tuple>
#include <cmath>

namespace quirven::swfwriter {

namespace {
// Bits for an unsigned value: 0 needs none, 1 needs 1, 3 needs 2 and 4 needs 3.
unsigned unsignedWidth(uint32_t v)
{
    unsigned n = 0;
    while (n < 32 && (v >> n) != 0)
        ++n;
    return n;
}
} // namespace

ShapeBuilder& ShapeBuilder::style(uint32_t fill0, uint32_t fill1, uint32_t line)
{
    ops_.push_back({Op::Kind::Style, int32_t(fill0), int32_t(fill1), int32_t(line)});
    return *this;
}

ShapeBuilder& ShapeBuilder::newStyles(std::vector<FillSpec> f, std::vector<LineSpec> l)
{
    groups_.push_back({std::move(f), std::move(l)});
    Op op{Op::Kind::NewStyles};
    op.groupIndex = uint32_t(groups_.size() - 1);
    ops_.push_back(op);
    return *this;
}

void ShapeBuilder::extend(int32_t x, int32_t y)
{
    // The first point seeds the box; without any point, any_ stays false.
    if (!any_) {
        minX_ = maxX_ = x;
        minY_ = maxY_ = y;
        any_ = true;
    }
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
}

ShapeBuilder& ShapeBuilder::moveTo(int32_t x, int32_t y)
{
    ops_.push_back({Op::Kind::Move, x, y});
    extend(x, y);
    return *this;
}

ShapeBuilder& ShapeBuilder::lineTo(int32_t x, int32_t y)
{
    ops_.push_back({Op::Kind::Line, x, y});
    extend(x, y);
    return *this;
}

ShapeBuilder& ShapeBuilder::curveTo(int32_t cx, int32_t cy, int32_t x, int32_t y)
{
    ops_.push_back({Op::Kind::Curve, cx, cy, x, y});
    extend(cx, cy);
    extend(x, y);
    return *this;
}

ShapeBuilder& ShapeBuilder::rectangle(int32_t x, int32_t y, int32_t w, int32_t h)
{
    // Five points close the outline back on its start.
    return moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).lineTo(x, y);
}

void ShapeBuilder::encodeStyles(BitWriter& out, const Group& group, int version)
{
    auto count = [&](size_t n) {
        // From version 2 on, a count of 255 or more is written as 0xFF followed by a 16-bit count.
        if (n >= 0xFF && version >= 2) {
            out.u8(0xFF);
            out.u16(uint16_t(n));
        } else {
            out.u8(uint8_t(n));
        }
    };
    auto color = [&](Color c) { version >= 3 ? out.rgba(c) : out.rgb(c); };
    count(group.fills.size());
    for (const FillSpec& f : group.fills) {
        out.u8(uint8_t(f.kind));
        switch (f.kind) {
        case FillSpec::Kind::Solid: color(f.color); break;
        case FillSpec::Kind::Linear:
        case FillSpec::Kind::Radial:
        case FillSpec::Kind::Focal:
            out.matrix(f.matrix);
            out.bits(f.spread, 2);
            out.bits(f.interpolation, 2);
            // Spread, interpolation and stop count fill exactly one byte, which the flush then
            // sends.
            out.bits(uint32_t(f.stops.size()), 4);
            out.flush();
            for (const auto& s : f.stops) {
                out.u8(s.ratio);
                color(s.color);
            }
            if (f.kind == FillSpec::Kind::Focal)
                out.u16(uint16_t(int16_t(std::lround(f.focal * 256))));
            break;
        default:
            out.u16(f.bitmapId);
            out.matrix(f.matrix);
            break;
        }
    }
    count(group.lines.size());
    for (const LineSpec& l : group.lines) {
        out.u16(l.width);
        if (version >= 4) {
            // No fill.
            out.u8(uint8_t((l.startCap & 3) << 6 | (l.join & 3) << 4 | (l.noHScale ? 0x04 : 0) | (l.noVScale ? 0x02 : 0)));
            out.u8(uint8_t(l.endCap & 3));
            if (l.join == 2)
                out.u16(uint16_t(std::lround(l.miterLimit * 256)));
            out.rgba(l.color);
        } else {
            color(l.color);
        }
    }
}

void ShapeBuilder::encode(BitWriter& out, int version) const
{
    // groups_ must hold at least one group, because the first one is always written here.
    encodeStyles(out, groups_.front(), version);
    encodeRecords(out, version, false);
}

void ShapeBuilder::encodeEdges(BitWriter& out) const
{
    encodeRecords(out, 1, true);
}

void ShapeBuilder::encodeRecords(BitWriter& out, int version, bool bare) const
{
    auto bitsFor = [&](const Group& g) {
        // Index widths come from the style counts: 1 fill needs 1 bit, 3 fills need 2, and no
        // lines need 0, so no line index is written.
        return std::make_pair(bare ? 1u : unsignedWidth(uint32_t(g.fills.size())),
                              bare ? 0u : unsignedWidth(uint32_t(g.lines.size())));
    };
    auto [fillBits, lineBits] = bitsFor(groups_.front());
    out.flush();
    out.bits(fillBits, 4);
    out.bits(lineBits, 4);
    int32_t x = 0, y = 0;
    for (const Op& op : ops_) {
        switch (op.kind) {
        case Op::Kind::Style:
            out.bits(0, 1);
            // A non-edge record carrying the fill0 and fill1 flags, plus the line flag only when
            // there are line styles to index.
            out.bits(0x02 | 0x04 | (lineBits > 0 ? 0x08 : 0), 5);
            out.bits(uint32_t(op.a), fillBits);
            out.bits(uint32_t(op.b), fillBits);
            if (lineBits > 0)
                out.bits(uint32_t(op.c), lineBits);
            break;
        case Op::Kind::NewStyles: {
            out.bits(0, 1);
            out.bits(0x10, 5);
            encodeStyles(out, groups_[op.groupIndex], version);
            // Later records index the new group, so the widths are recomputed and written after
            // its styles.
            std::tie(fillBits, lineBits) = bitsFor(groups_[op.groupIndex]);
            out.bits(fillBits, 4);
            out.bits(lineBits, 4);
            break;
        }
        case Op::Kind::Move: {
            out.bits(0, 1);
            out.bits(0x01, 5);
            // Moves are absolute while edges are deltas from the pen, which is why x and y are
            // updated after every record.
            unsigned n = BitWriter::signedWidth({op.a, op.b});
            out.bits(n, 5);
            out.signedBits(op.a, n);
            out.signedBits(op.b, n);
            x = op.a;
            y = op.b;
            break;
        }
        case Op::Kind::Line: {
            int32_t dx = op.a - x, dy = op.b - y;
            // The 4-bit field holds n - 2, so widths run from 2 to 17; a line of 1000 twips needs
            // 11 bits and stores 9.
            unsigned n = std::max(2u, BitWriter::signedWidth({dx, dy}));
            out.bits(1, 1);
            out.bits(1, 1);
            out.bits(n - 2, 4);
            out.bits(1, 1); // general line
            out.signedBits(dx, n);
            out.signedBits(dy, n);
            x = op.a;
            y = op.b;
            break;
        }
        case Op::Kind::Curve: {
            // The control point is relative to the pen, and the anchor is relative to the control
            // point.
            int32_t cdx = op.a - x, cdy = op.b - y, adx = op.c - op.a, ady = op.d - op.b;
            unsigned n = std::max(2u, BitWriter::signedWidth({cdx, cdy, adx, ady}));
            out.bits(1, 1);
            out.bits(0, 1);
            out.bits(n - 2, 4);
            out.signedBits(cdx, n);
            out.signedBits(cdy, n);
            out.signedBits(adx, n);
            out.signedBits(ady, n);
            x = op.c;
            y = op.d;
            break;
        }
        }
    }
    // Six zero bits, a non-edge record with no flags, end the shape.
    out.bits(0, 6); // end record
    out.flush();
}

} // namespace quirven::swfwriter
