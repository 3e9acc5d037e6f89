#pragma once

#include <QColor>
#include <QSize>
#include <QString>

namespace quirven::content {

// Writes Botones/ with every button image the pages load, as 24-bit BMPs.
void writeButtonImages(const QString& contentRoot);

// One 24-bit BMP of a plain colour, for tests that need just a file.
bool writePlainBmp(const QString& file, QSize size, QColor colour);

} // namespace quirven::content
