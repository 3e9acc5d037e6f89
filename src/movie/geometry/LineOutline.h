#pragma once

#include "movie/geometry/Contours.h"
#include "movie/geometry/EdgePath.h"

#include <QTransform>

namespace quirven::movie {

struct LineStyle;

// The area a scaling line covers, as closed contours of straight edges in
// the shape's own twips, to be filled under the non-zero rule. Made once
// per scale at which a line is drawn and then only filled: walking a flat
// list of points each frame costs far less than walking and flattening a
// path of curves.
struct LineOutline : Contours<float> {};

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
LineOutline outlineOf(const EdgePath& lines, const LineStyle& style, double width, double tolerance);

} // namespace quirven::movie
