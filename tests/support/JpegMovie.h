#pragma once

// A movie whose whole stage is one JPEG bitmap, for tests of what a bad
// JPEG inside a movie does.
#include "swfwriter/SwfWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <cstdint>
#include <vector>

namespace quirven::testing {

// A 64 x 64 square of one green, as a JPEG file.
inline QByteArray jpegOfGreenSquare()
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(QColor(30, 160, 90));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return jpeg;
}

// A 64 x 64 px stage filled by bitmap 1, made of `jpeg`.
inline std::vector<uint8_t> movieShowingJpeg(const QByteArray& jpeg)
{
    namespace sw = swfwriter;
    sw::SwfWriter w(1280, 1280);
    w.defineJpeg2(1, {jpeg.begin(), jpeg.end()});
    sw::ShapeBuilder s;
    s.fills({sw::FillSpec::bitmap(1, {20, 0, 0, 20, 0, 0})}).style(0, 1, 0).rectangle(0, 0, 1280, 1280);
    w.defineShape(2, s);
    sw::Placement p;
    p.characterId = 2;
    w.place(p);
    w.showFrame();
    return w.bytes();
}

} // namespace quirven::testing
