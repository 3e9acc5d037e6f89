/*
 * Builds a two-colour QCursor from a picture by splitting each pixel into a mask bit, set by its
 * alpha, and a colour bit, set by its grey level.
 */
#include "platform/Cursors.h"

#include <QBitmap>

namespace quirven::platform {

QCursor makeTwoColourCursor(const QImage& picture, QPoint hotSpot)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // Qt's cursor bitmaps: 1 is black, 0 white; the mask's 1 is opaque.
    QImage bitmap(argb.size(), QImage::Format_MonoLSB);
    QImage mask(argb.size(), QImage::Format_MonoLSB);
    bitmap.setColorCount(2);
    mask.setColorCount(2);
    bitmap.setColor(0, qRgb(255, 255, 255));
    bitmap.setColor(1, qRgb(0, 0, 0));
    mask.setColor(0, qRgb(255, 255, 255));
    mask.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            // Alpha 128 and above shows; a pixel of alpha 200 and grey 40 is black, one of grey
            // 200 white, and any clear pixel is white in the bitmap.
            const bool opaque = qAlpha(pixel) >= 128;
            mask.setPixel(x, y, opaque ? 1 : 0);
            bitmap.setPixel(x, y, opaque && qGray(pixel) < 128 ? 1 : 0);
        }
    }
    return QCursor(QBitmap::fromImage(bitmap), QBitmap::fromImage(mask), hotSpot.x(), hotSpot.y());
}

} // namespace quirven::platform
