#pragma once

#include "movie/render/BandPainters.h"
#include "movie/render/DrawCommand.h"
#include "movie/render/RenderCache.h"

#include <QImage>

namespace quirven::movie {

// Draws a frame's commands into an image (premultiplied ARGB): the walk
// over commands, clipping masks and blended layers. Throws what painting
// it threw (the first error, once every painter has left).
void paintDrawList(QImage& target, const DrawList& commands, RenderCache& cache, BandPainters& painters,
                   bool antialias);

} // namespace quirven::movie
