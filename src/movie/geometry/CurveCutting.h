#pragma once

#include <algorithm>
#include <cmath>

namespace quirven::movie {

// Curves are cut into straight pieces that stray at most this far from
// them, in device pixels: a tenth of a pixel is below what antialiasing
// can show.
inline constexpr double curveFlatness = 0.1;
// However large a curve, it is cut into no more pieces than this.
inline constexpr int maxCurvePieces = 256;

// At least one piece, and no more than a curve may have.
inline int pieceCount(double n)
{
    n = std::ceil(n);
    return n >= 1 ? (n < maxCurvePieces ? int(n) : maxCurvePieces) : 1;
}

// The pieces a cubic is cut into so that its chords stray at most
// `tolerance` from it: they stray by at most 3/4 of its control polygon's
// largest second difference over the square of their count.
inline int cubicPieces(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                       double tolerance)
{
    double ax = x0 - 2 * x1 + x2, ay = y0 - 2 * y1 + y2;
    double bx = x1 - 2 * x2 + x3, by = y1 - 2 * y2 + y3;
    double bend = std::sqrt(std::max(ax * ax + ay * ay, bx * bx + by * by));
    return pieceCount(std::sqrt(0.75 * bend / tolerance));
}

} // namespace quirven::movie
