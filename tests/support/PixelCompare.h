#pragma once

#include <QImage>

#include <cstdlib>

namespace quirven::testing {

// Pixels where any channel, alpha included, differs by more than `tolerance`
// levels, both images taken premultiplied: that is the form Qt keeps and
// draws, and one whose rounding differs by at most a level between the
// processor's code paths. Images of different sizes differ everywhere.
inline int differingPixels(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto apart = [tolerance](int p, int q) { return std::abs(p - q) > tolerance; };
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            differing += apart(qRed(p[col]), qRed(q[col])) || apart(qGreen(p[col]), qGreen(q[col]))
                         || apart(qBlue(p[col]), qBlue(q[col])) || apart(qAlpha(p[col]), qAlpha(q[col]));
    }
    return differing;
}

} // namespace quirven::testing
