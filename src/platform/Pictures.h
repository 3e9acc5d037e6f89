#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace quirven::platform {

// Why a BMP file cannot be shown; empty when it can.
QString checkBmp(const QByteArray& bytes);

// Reads a BMP file named by a content path. A file that is missing, empty,
// not a BMP or shorter than its header says gives no picture and one line on
// standard error (once per file and run).
std::optional<QImage> LoadPicture(const QString& contentPath);

} // namespace quirven::platform
