#pragma once

// How far two renderings of one picture are apart.
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace quirven::movie::test {

// Pixels where any channel differs by more than `tolerance` levels, compared
// as the images store them (in `a`'s form; convert both first to compare in
// another). Images of different sizes differ everywhere.
inline qint64 differingPixels(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size())
        return std::max<qint64>(1, std::max(qint64(a.width()) * a.height(), qint64(b.width()) * b.height()));
    const QImage::Format form = a.depth() == 32 ? a.format() : QImage::Format_ARGB32;
    const QImage x = a.convertToFormat(form), y = b.convertToFormat(form);
    auto apart = [tolerance](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
            || std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance;
    };
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            differing += apart(p[col], q[col]);
    }
    return differing;
}

// The same as a share of the pixels, 0 to 1.
inline double differingShare(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size())
        return 1.0;
    if (a.isNull())
        return 0.0;
    return double(differingPixels(a, b, tolerance)) / (double(a.width()) * a.height());
}

} // namespace quirven::movie::test
