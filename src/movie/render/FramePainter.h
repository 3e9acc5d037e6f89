#pragma once

#include "movie/render/DrawCommand.h"
#include "movie/render/RenderCache.h"

#include <QImage>

namespace quirven::movie {

// Draws a frame's commands into an image (premultiplied ARGB): the walk
// over commands, clipping masks and blended layers.
void paintDrawList(QImage& target, const DrawList& commands, RenderCache& cache, bool antialias);

} // namespace quirven::movie
