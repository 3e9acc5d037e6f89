// Writes the sample content folders (Botones, SWF, pdf) into a folder,
// by default the one that holds this program, beside the navigator.
#include "make-content/ButtonImages.h"
#include "make-content/SampleDocuments.h"
#include "make-content/SampleMovies.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QGuiApplication::applicationDirPath();
    quirven::content::writeButtonImages(root);
    quirven::content::writeSampleMovies(root);
    quirven::content::writeSampleDocuments(root);
    std::printf("sample content written to %s\n", root.toLocal8Bit().constData());
    return 0;
}
