#pragma once

#include "movie/Characters.h"

#include <QBrush>
#include <QPainterPath>

#include <memory>
#include <vector>

namespace quirven::movie {

struct GradientTable;

// One thing to draw of a shape, in the shape's own twips: an area filled
// with a fill style or a set of lines stroked with a line style.
struct ShapeLayer {
    enum class Kind : uint8_t { Fill, Stroke };
    Kind kind = Kind::Fill;
    QPainterPath path;
    FillStyle fill;
    LineStyle line;
    // The renderer's stroked outline of `path`, kept with the geometry it
    // belongs to (the geometry lives in the render cache, not the model).
    mutable QPainterPath strokeOutline;
    mutable double strokeWidth = -1;
    // The renderer's brush for this layer (its fill, or its line's paint)
    // under the colour transform it was made for: building gradient stops
    // each frame cost more than filling small shapes with them.
    mutable QBrush brush;
    mutable ColorTransform brushColors;
    mutable bool hasBrush = false;
    // The brush's gradient as the coverage rasteriser paints it, made with
    // the brush for the same reason.
    mutable std::shared_ptr<const GradientTable> gradientTable;
};

// A shape as paths, in drawing order: for each style group its fills by
// style index, then its lines.
struct ShapeGeometry {
    std::vector<ShapeLayer> layers;
    // The union of the filled areas, for clipping layers.
    QPainterPath clipArea() const;
};

ShapeGeometry buildGeometry(const ShapeOutline& outline);
ShapeGeometry buildGeometry(const MorphShapeCharacter& morph, double ratio);

} // namespace quirven::movie
