/*
 * Renders a player's current frame: the builder turns the root timeline into a draw list against
 * the cache, and that list is then painted into the target. renderStage wraps this for a
 * whole-stage image at scale one.
 */
#include "movie/MovieRenderer.h"

#include "movie/format/ProblemReport.h"
#include "movie/render/FramePainter.h"

#include <cmath>
#include <exception>

namespace quirven::movie {

QTransform MovieRenderer::stageTransform(const Movie& movie, double scale)
{
    double s = scale / StageTwipsPerPixel;
    return QTransform(s, 0, 0, s, -movie.stage.xMin * s, -movie.stage.yMin * s);
}

void MovieRenderer::render(const MoviePlayer& player, QImage& target, const QTransform& stageToDevice, bool antialias)
{
    // This runs before the build, since it may drop morph geometries that the new draw list would
    // otherwise point to.
    cache_.startFrame();
    SceneBuilder builder(cache_);
    DrawList commands = builder.build(player.root(), stageToDevice, QRectF(target.rect()));
    try {
        paintDrawList(target, commands, cache_, painters_, antialias);
    } catch (const std::exception& e) {
        reportProblem(cache_.movie().source, QStringLiteral("a frame could not be painted (%1)").arg(QString::fromUtf8(e.what())));
    }
}

QImage renderStage(const MoviePlayer& player, MovieRenderer& renderer)
{
    const Movie& movie = player.movie();
    // The stage size in pixels is rounded up and kept within 1..8192 on each side.
    int width = std::clamp(int(std::ceil(movie.stage.width() / StageTwipsPerPixel)), 1, 8192);
    int height = std::clamp(int(std::ceil(movie.stage.height() / StageTwipsPerPixel)), 1, 8192);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    Rgba bg = movie.background;
    image.fill(QColor(bg.r, bg.g, bg.b));
    renderer.render(player, image, MovieRenderer::stageTransform(movie));
    return image;
}

} // namespace quirven::movie
