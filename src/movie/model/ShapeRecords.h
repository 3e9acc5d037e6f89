#pragma once

#include "movie/model/Styles.h"

#include <cstdint>
#include <memory_resource>
#include <vector>

namespace quirven::movie {

// One step of a shape's outline as stored: either a style change (with an
// optional pen move and optional new style arrays) or an edge relative to
// the pen. Coordinates are twips in the shape's own space.
// Laid out small and without padding: a shape's records stay within the
// allocator's fast size classes, and a movie may hold millions of them.
struct ShapeRecord {
    enum class Kind : uint8_t { StyleChange, Line, Curve };
    Kind kind = Kind::Line;

    // StyleChange: which of the fields below carry a value.
    bool hasMove = false, hasFill0 = false, hasFill1 = false, hasLine = false, hasNewStyles = false;
    // Style indices have at most 15 bits.
    uint16_t fill0 = 0, fill1 = 0, line = 0;  // 1-based; 0 means none

    // Line and Curve: control point (curves only) and anchor, relative deltas.
    int32_t controlDx = 0, controlDy = 0;
    int32_t anchorDx = 0, anchorDy = 0;

    int32_t moveX = 0, moveY = 0;  // absolute
    uint32_t newStylesIndex = 0;   // into ShapeOutline::styleGroups
};
static_assert(sizeof(ShapeRecord) == 40);

// A loaded movie keeps its shapes' arrays in one store of its own
// (Movie::store): a heap block for each array of each shape, and their
// frees when the movie went, were a third of a load's time. Arrays made
// elsewhere, and copies, use the ordinary heap.

// The style arrays in force from a StyleChange with new styles onwards.
struct StyleGroup {
    explicit StyleGroup(std::pmr::memory_resource* store = std::pmr::get_default_resource())
        : fills(store), lines(store) {}
    std::pmr::vector<FillStyle> fills;
    std::pmr::vector<LineStyle> lines;
};

struct ShapeOutline {
    explicit ShapeOutline(std::pmr::memory_resource* store = std::pmr::get_default_resource())
        : styleGroups(store), records(store) {}
    std::pmr::vector<StyleGroup> styleGroups; // [0] is the shape's initial arrays
    std::pmr::vector<ShapeRecord> records;
};

} // namespace quirven::movie
