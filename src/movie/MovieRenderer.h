#pragma once

#include "movie/render/BandPainters.h"
#include "movie/render/RenderCache.h"
#include "movie/render/SceneBuilder.h"
#include "movie/timeline/TimelinePlayer.h"

#include <QImage>

namespace quirven::movie {

// Draws the current frame of a player into an image.
class MovieRenderer {
public:
    explicit MovieRenderer(std::shared_ptr<const Movie> movie) : cache_(std::move(movie)) {}

    // The transform that puts the stage at one pixel per 20 twips, its
    // top-left corner at the image's.
    static QTransform stageTransform(const Movie& movie, double pixelsPerStagePixel = 1.0);

    // Draws over what the image holds; the caller fills the background. A
    // frame that cannot be painted (memory runs out) is a problem with the
    // movie's file, reported; the image then holds what was painted.
    void render(const MoviePlayer& player, QImage& target, const QTransform& stageToDevice, bool antialias = true);

    RenderCache& cache() { return cache_; }

private:
    RenderCache cache_;
    BandPainters painters_;
};

// The stage at its own size on the movie's background colour, opaque.
QImage renderStage(const MoviePlayer& player, MovieRenderer& renderer);

} // namespace quirven::movie
