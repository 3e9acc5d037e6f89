#pragma once

#include "movie/model/Characters.h"

#include "movie/geometry/EdgePath.h"

#include <QRectF>

#include <vector>

namespace quirven::movie {

// An edge of a shape's areas in the shape's own twips, with the fill styles
// on its two sides as the format stores them: 1-based into the layer's
// fills, 0 for none. Seen along the edge (y down), `left` lies to its left.
struct ShapeEdge {
    int32_t x0 = 0, y0 = 0, cx = 0, cy = 0, x1 = 0, y1 = 0;
    uint16_t left = 0, right = 0;
    bool curved = false;
};

// One thing to draw of a shape: the areas of one style group, all of its
// fill styles together (edges carry the styles on their sides, so areas
// that meet share their edges), or the lines of one line style.
struct ShapeLayer {
    enum class Kind : uint8_t { Fill, Stroke };
    Kind kind = Kind::Fill;
    // Fill: the group's styles, their edges, and each style's box (twips,
    // control points included; empty for a style no edge bounds).
    std::vector<FillStyle> fills;
    std::vector<ShapeEdge> edges;
    std::vector<QRectF> styleBoxes;
    // Stroke: the lines, open or closed, and their style.
    EdgePath lines;
    LineStyle line;
};

// A shape in drawing order: for each style group its areas, then its lines.
// Immutable once built; what the renderer derives from it for drawing
// (paints, stroke outlines, areas joined for Qt) it keeps in its own cache.
struct ShapeGeometry {
    std::vector<ShapeLayer> layers;
    // Twips the shape's areas and the middles of its lines reach.
    QRectF bounds;
};

ShapeGeometry buildGeometry(const ShapeOutline& outline);
ShapeGeometry buildGeometry(const MorphShapeCharacter& morph, double ratio);

// The area of fill style `style` (1-based) of a fill layer as contours
// under the even-odd rule, for drawing through Qt.
EdgePath styleArea(const ShapeLayer& layer, uint16_t style);

} // namespace quirven::movie
