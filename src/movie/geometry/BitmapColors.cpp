/*
 * Applies a colour transform to every pixel of an image, working on straight colour and storing
 * the result premultiplied again.
 */
#include "movie/geometry/BitmapColors.h"

namespace quirven::movie {

QImage transformColors(const QImage& source, const ColorTransform& t)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // convertToFormat may share data with `source`; detaching keeps the writes below off the
    // caller's image.
    image.detach();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t p = line[x];
            const uint32_t a = p >> 24;
            // Division with rounding: alpha 128 and stored 64 give (64*255 + 64) / 128 = 128. A
            // pixel with zero alpha gives 0 for every channel.
            auto straight = [a](uint32_t c) -> uint8_t { return a ? uint8_t(std::min(255u, ((c & 0xFF) * 255 + a / 2) / a)) : 0; };
            Rgba c = t.apply({straight(p >> 16), straight(p >> 8), straight(p), uint8_t(a)});
            // Premultiplied again with rounding: 128 at alpha 128 gives (128*128 + 127) / 255 =
            // 64, back where it started.
            auto stored = [&c](uint8_t v) { return (uint32_t(v) * c.a + 127) / 255; };
            line[x] = uint32_t(c.a) << 24 | stored(c.r) << 16 | stored(c.g) << 8 | stored(c.b);
        }
    }
    return image;
}

} // namespace quirven::movie
