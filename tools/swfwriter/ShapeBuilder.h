#pragma once

#include "swfwriter/BitWriter.h"

#include <cstdint>
#include <vector>

namespace quirven::swfwriter {

struct GradientStopSpec {
    uint8_t ratio = 0;
    Color color;
};

struct FillSpec {
    enum class Kind : uint8_t { Solid = 0x00, Linear = 0x10, Radial = 0x12, Focal = 0x13, RepeatingBitmap = 0x40,
                                ClippedBitmap = 0x41, RepeatingHardBitmap = 0x42, ClippedHardBitmap = 0x43 };
    Kind kind = Kind::Solid;
    Color color;
    Transform matrix;
    std::vector<GradientStopSpec> stops;
    uint8_t spread = 0, interpolation = 0;
    double focal = 0;
    uint16_t bitmapId = 0;

    static FillSpec solid(Color c) { FillSpec f; f.color = c; return f; }
    static FillSpec gradient(Kind kind, Transform m, std::vector<GradientStopSpec> stops)
    {
        FillSpec f;
        f.kind = kind;
        f.matrix = m;
        f.stops = std::move(stops);
        return f;
    }
    static FillSpec bitmap(uint16_t id, Transform m, Kind kind = Kind::ClippedBitmap)
    {
        FillSpec f;
        f.kind = kind;
        f.bitmapId = id;
        f.matrix = m;
        return f;
    }
};

struct LineSpec {
    uint16_t width = 20;
    Color color;
    // DefineShape4 only: a width that keeps to the stage across the object's scale.
    bool noHScale = false, noVScale = false;
    // DefineShape4 only, as the format numbers them: caps 0 round, 1 none,
    // 2 square; joins 0 round, 1 bevel, 2 miter (its limit a multiple of the width).
    uint8_t startCap = 0, endCap = 0, join = 0;
    double miterLimit = 3;
};

// Builds a shape's outline with absolute twips coordinates and encodes it
// in the edge records of the format.
class ShapeBuilder {
public:
    ShapeBuilder& fills(std::vector<FillSpec> f) { groups_.front().fills = std::move(f); return *this; }
    ShapeBuilder& lines(std::vector<LineSpec> l) { groups_.front().lines = std::move(l); return *this; }
    // Styles for the following edges: 1-based indices, 0 for none.
    ShapeBuilder& style(uint32_t fill0, uint32_t fill1, uint32_t line);
    ShapeBuilder& newStyles(std::vector<FillSpec> f, std::vector<LineSpec> l);
    ShapeBuilder& moveTo(int32_t x, int32_t y);
    ShapeBuilder& lineTo(int32_t x, int32_t y);
    ShapeBuilder& curveTo(int32_t cx, int32_t cy, int32_t x, int32_t y);
    // A closed rectangle drawn clockwise on screen, so fill1 is its inside.
    ShapeBuilder& rectangle(int32_t x, int32_t y, int32_t w, int32_t h);

    // The style arrays and records, as DefineShape of `version` (1..4) stores them.
    void encode(BitWriter& out, int version) const;
    // Records only (one fill bit, no lines), as glyphs and morph edges store them.
    void encodeEdges(BitWriter& out) const;

    int32_t minX() const { return minX_; }
    int32_t maxX() const { return maxX_; }
    int32_t minY() const { return minY_; }
    int32_t maxY() const { return maxY_; }

private:
    struct Group {
        std::vector<FillSpec> fills;
        std::vector<LineSpec> lines;
    };
    struct Op {
        enum class Kind : uint8_t { Style, NewStyles, Move, Line, Curve } kind;
        int32_t a = 0, b = 0, c = 0, d = 0;
        uint32_t groupIndex = 0;
    };
    void extend(int32_t x, int32_t y);
    void encodeRecords(BitWriter& out, int version, bool bare) const;
    static void encodeStyles(BitWriter& out, const Group& group, int version);

    std::vector<Group> groups_{Group{}};
    std::vector<Op> ops_;
    int32_t minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
    bool any_ = false;
};

} // namespace quirven::swfwriter
