// A movie page's movie: the control painting itself at 1000 x 700 with a
// sample movie, one frame after another, and loading a sample movie.
#include "movie/MovieControl.h"
#include "movie/format/Reader.h"
#include "swfwriter/SampleScenes.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quirven::movie;

namespace {

// Writes the named sample movie into dir and returns the file's path; the file lasts only as long
// as dir, so each caller keeps dir alive until its loop ends.
QString writeSample(QTemporaryDir& dir, const QString& name)
{
    auto bytes = quirven::swfwriter::sampleMovie(name);
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return f.fileName();
}

void BM_PaintMoviePageFrame(benchmark::State& state)
{
    QTemporaryDir dir;
    // Each iteration advances one frame and renders it into an image of the control's own 1000 x
    // 700 size.
    MovieControl control(MovieSettings{.windowMode = WindowMode::Window, .loop = false, .menu = false});
    control.resize(1000, 700);
    control.setMovie(writeSample(dir, QStringLiteral("PROGRAMA1.swf")));
    QImage screen(1000, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        control.advanceFrame();
        control.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}

void BM_LoadSampleMovie(benchmark::State& state)
{
    QTemporaryDir dir;
    // The file is written once, outside the timing.
    const QString file = writeSample(dir, QStringLiteral("PROGRAMA1.swf"));
    for (auto _ : state) {
        auto movie = loadMovieFile(file);
        benchmark::DoNotOptimize(movie);
    }
}

} // namespace

// Measured in wall-clock time rather than the calling thread's CPU time.
BENCHMARK(BM_PaintMoviePageFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadSampleMovie)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Set before the QApplication is made, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
