#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <vector>

namespace quirven::movie {

struct LineStyle;

// The area a scaling line covers, as closed contours of straight edges in
// the shape's own twips, to be filled under the non-zero rule. Made once
// per scale at which a line is drawn and then only filled: walking a flat
// list of points each frame costs far less than walking and flattening a
// path of curves.
struct LineOutline {
    struct Point {
        float x = 0, y = 0;
    };
    // Every contour's points, one contour after another; each contour
    // closes on its own first point.
    std::vector<Point> points;
    // One past each contour's last point.
    std::vector<uint32_t> contourEnds;
    // Of all points; null when there are none.
    QRectF bounds;
};

// How finely a line is cut into straight pieces follows the scale it is
// drawn at, so that a line scaled up shows no facets. Scales fall into
// steps of a power of two (the largest stretch of the transform, rounded
// up), and one outline serves every scale within its step.
int outlineScaleStep(const QTransform& transform);
// The most, in twips, an outline made for a step strays from the line.
double outlineTolerance(int scaleStep);

// The outline of `lines` (moves, lines and curves) drawn `width` twips wide
// in `style`'s caps and join, straying at most `tolerance` twips from the
// true outline (somewhat more for paths whose pieces would pass a bound on
// their number). Both ends of an open line take the start cap; a subpath
// that ends where it began is joined there instead of capped.
LineOutline outlineOf(const QPainterPath& lines, const LineStyle& style, double width, double tolerance);

// The outline as a path (non-zero rule), for where Qt fills it.
QPainterPath pathOf(const LineOutline& outline);

} // namespace quirven::movie
