// Feeds arbitrary bytes to the reader; whatever gives a movie is played for
// a few frames and drawn, so the player and renderer see it too.
#include "movie/MovieRenderer.h"
#include "movie/format/ProblemReport.h"
#include "movie/format/Reader.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // Bad bitmaps are what fuzzing is for; a line for each would drown the run.
    quirven::movie::setProblemReporter([](const QString&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace quirven::movie;
    ReadResult result = readMovie({data, size});
    if (!result.movie)
        return 0;
    MoviePlayer player(result.movie);
    MovieRenderer renderer(result.movie);
    QImage small(48, 36, QImage::Format_ARGB32_Premultiplied);
    // One input in eight draws its last frame large enough for shapes
    // that fill it to be painted in bands by several threads.
    const bool large = size % 8 == 0;
    QImage big(large ? 640 : 0, large ? 480 : 0, QImage::Format_ARGB32_Premultiplied);
    for (int frame = 0; frame < 4; ++frame) {
        QImage& target = frame == 3 && large ? big : small;
        target.fill(Qt::white);
        const double stageWidth = result.movie->stage.width() / StageTwipsPerPixel;
        const double scale = &target == &big && stageWidth > 0 ? target.width() / stageWidth : 1.0;
        renderer.render(player, target, MovieRenderer::stageTransform(*result.movie, scale));
        player.advance();
    }
    return 0;
}
