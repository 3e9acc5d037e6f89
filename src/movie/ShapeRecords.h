#pragma once

#include "movie/Styles.h"

#include <cstdint>
#include <vector>

namespace quirven::movie {

// One step of a shape's outline as stored: either a style change (with an
// optional pen move and optional new style arrays) or an edge relative to
// the pen. Coordinates are twips in the shape's own space.
struct ShapeRecord {
    enum class Kind : uint8_t { StyleChange, Line, Curve };
    Kind kind = Kind::Line;

    // Line and Curve: control point (curves only) and anchor, relative deltas.
    int32_t controlDx = 0, controlDy = 0;
    int32_t anchorDx = 0, anchorDy = 0;

    // StyleChange: which of the fields below carry a value.
    bool hasMove = false, hasFill0 = false, hasFill1 = false, hasLine = false, hasNewStyles = false;
    int32_t moveX = 0, moveY = 0;  // absolute
    uint32_t fill0 = 0, fill1 = 0, line = 0;  // 1-based; 0 means none
    uint32_t newStylesIndex = 0;   // into ShapeOutline::styleGroups
};

// The style arrays in force from a StyleChange with new styles onwards.
struct StyleGroup {
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
};

struct ShapeOutline {
    std::vector<StyleGroup> styleGroups; // [0] is the shape's initial arrays
    std::vector<ShapeRecord> records;
};

} // namespace quirven::movie
