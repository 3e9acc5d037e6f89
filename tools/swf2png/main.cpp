// Renders the stage of a movie, as shown after N frames, to a PNG file.
#include "movie/MovieRenderer.h"
#include "movie/format/Reader.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace quirven::movie;

int main(int argc, char** argv)
{
    const char* input = nullptr;
    const char* output = nullptr;
    long frames = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || frames < 1 || frames > 100000) {
                std::fprintf(stderr, "swf2png: --frames wants a whole number from 1 to 100000\n");
                return 2;
            }
        } else if (!input) {
            input = argv[i];
        } else if (!output) {
            output = argv[i];
        } else {
            input = nullptr;
            break;
        }
    }
    if (!input || !output) {
        std::fprintf(stderr, "usage: swf2png INPUT.swf OUTPUT.png [--frames N]\n");
        return 2;
    }
    // The file is read before the application starts, so that a bad file
    // gives its one line and nothing of the platform's start-up chatter.
    auto movie = loadMovieFile(QString::fromLocal8Bit(input));
    if (!movie)
        return 1;
    // Text fields need fonts, which need an application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    MoviePlayer player(movie);
    player.showFrames(uint32_t(frames));
    MovieRenderer renderer(movie);
    QImage image = renderStage(player, renderer).convertToFormat(QImage::Format_RGB32);
    if (!image.save(QString::fromLocal8Bit(output), "PNG")) {
        std::fprintf(stderr, "%s: cannot write the image\n", output);
        return 1;
    }
    return 0;
}
