#pragma once

#include "movie/geometry/Contours.h"
#include "movie/geometry/EdgePath.h"
#include "movie/geometry/LineOutline.h"
#include "movie/geometry/Paint.h"
#include "movie/model/Characters.h"
#include "movie/model/Timeline.h"
#include "movie/raster/Surface.h"

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QTransform>

class QWidget;

namespace quirven::movie {

// What Qt draws for the player, each call on its own painter: the module's
// only QPainter calls, and the only place Qt's paths are made (they fill
// caches of their own when first drawn or measured, so none is kept or
// shared). Transforms map to the device.

// How a line is laid: scaled with its shape, or at a fixed device width.
struct LineWidth {
    double width = 0; // in the shape's space, or device pixels when fixed
    bool fixed = false;
};

// Our edge list as a Qt path, for whoever must hand Qt a path of its own.
QPainterPath qtPath(const EdgePath& edges, Qt::FillRule rule = Qt::OddEvenFill);

// An area under the even-odd rule.
void fillAreaWithQt(const Surface& surface, const EdgePath& area, const QTransform& transform, const Paint& paint,
                    bool antialias);
// A line's outline under the non-zero rule.
void fillOutlineWithQt(const Surface& surface, const LineOutline& outline, const QTransform& transform,
                       const Paint& paint, bool antialias);
void strokeWithQt(const Surface& surface, const EdgePath& lines, const QTransform& transform, const Paint& paint,
                  const LineStyle& style, LineWidth width, bool antialias);

// Adds an area (even-odd rule) under `toDevice` to a mask's: Qt cuts it
// into contours that do not overlap themselves, so that under the non-zero
// rule the mask is the union of the areas added. Then `clip.findBounds()`.
void addAreaToClip(ClipArea& clip, const EdgePath& area, const QTransform& toDevice);

struct TextFieldLook {
    QString family;    // empty: Qt's default
    int styleHint = 0; // a QFont::StyleHint
    int pixelSize = 12;
    int flags = 0;     // Qt::AlignmentFlag and Qt::TextFlag
    QRectF box;        // in the field's space
};
void drawTextWithQt(const Surface& surface, const QString& text, const TextFieldLook& look,
                    const QTransform& transform, Rgba color);

// Lays `layer` (premultiplied, the size of `surface`'s image) over the
// surface with a blend mode.
void compositeWithQt(const Surface& surface, QImage layer, BlendMode blend);

// Paints `frame` at `at` on the widget during its paint event, over the
// event's `region`, after filling it with `background` when that is valid.
void paintFrameOnWidget(QWidget& widget, const QRegion& region, const QImage& frame, QPoint at,
                        const QColor& background);

} // namespace quirven::movie
