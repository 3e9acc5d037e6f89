#pragma once

#include "movie/DrawCommand.h"
#include "movie/RenderCache.h"

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

namespace quirven::movie {

// The only place that talks to QPainter: draws a frame's commands into an
// image (premultiplied ARGB), and puts finished frames on a widget.
void paintDrawList(QImage& target, const DrawList& commands, RenderCache& cache, bool antialias);

// Paints `frame` at `at` on the widget during its paint event, after
// filling the widget with `background` when that is valid.
void paintFrameOnWidget(QWidget& widget, const QImage& frame, QPoint at, const QColor& background);

} // namespace quirven::movie
