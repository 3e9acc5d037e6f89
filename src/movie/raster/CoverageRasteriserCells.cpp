#include "movie/raster/CoverageRasteriser.h"

#include <algorithm>
#include <climits>

// Adding an edge that lies within a grid's cells: the area it leaves on its
// right in each cell it crosses, and which stretches of each row it touched.

namespace quirven::movie {

// Keeps a row's touched stretches: merged with one near enough, else one
// more, else the nearest takes it in.
inline void CoverageRasteriser::touch(RowTouches& t, int first, int last)
{
    // Summing a few untouched cells costs less than a run of their own.
    constexpr int near = 8;
    for (int k = 0; k < t.count; ++k) {
        int& f = t.first[size_t(k)];
        int& l = t.last[size_t(k)];
        if (first <= l + near && last + near >= f) {
            f = std::min(f, first);
            l = std::max(l, last);
            return;
        }
    }
    if (t.count < RowTouches::most) {
        t.first[t.count] = first;
        t.last[t.count] = last;
        ++t.count;
        return;
    }
    int nearest = 0, nearestGap = INT_MAX;
    for (int k = 0; k < t.count; ++k) {
        int gap = std::max(first - t.last[size_t(k)], t.first[size_t(k)] - last);
        if (gap < nearestGap) {
            nearestGap = gap;
            nearest = k;
        }
    }
    t.first[size_t(nearest)] = std::min(t.first[size_t(nearest)], first);
    t.last[size_t(nearest)] = std::max(t.last[size_t(nearest)], last);
}

// A piece of edge within one row, falling `area` rows: each cell it
// crosses gets the area to the piece's right within the cell, and the
// cell after it the rest, so that the row's running sum is the coverage.
inline void CoverageRasteriser::addRowPiece(float* cell, RowTouches& touches, float xa, float xb, float area)
{
    float lo = std::min(xa, xb), hi = std::max(xa, xb);
    int i = int(lo), j = int(hi);
    if (i == j) {
        float mid = (lo + hi) * 0.5f - float(i);
        cell[i] += area * (1 - mid);
        cell[i + 1] += area * mid;
    } else {
        float perX = area / (hi - lo);
        float w = float(i + 1) - lo;
        float part = perX * w, mid = (1 - w) + w * 0.5f;
        cell[i] += part * (1 - mid);
        float carry = part * mid; // what the first cell leaves to the next
        float whole = perX * 0.5f;
        for (int k = i + 1; k < j; ++k) {
            cell[k] += carry + whole;
            carry = whole;
        }
        w = hi - float(j);
        part = perX * w;
        mid = w * 0.5f;
        cell[j] += carry + part * (1 - mid);
        cell[j + 1] += part * mid;
    }
    touch(touches, i, j + 1);
}

void CoverageRasteriser::addClippedLine(Grid& grid, float x0, float top, float x1, float bottom, float direction)
{
    if (!(bottom > top))
        return;
    // (A top just above the last row may round onto its bottom.)
    int row = std::min(int(top), grid.rows - 1);
    int lastRow = int(bottom);
    if (float(lastRow) == bottom)
        --lastRow;
    lastRow = std::min(lastRow, grid.rows - 1);
    const size_t stride = size_t(grid.stride);
    float* cell = cells_.data() + grid.cells + size_t(row) * stride;
    RowTouches* touches = touches_.data() + grid.touches + size_t(row);
    if (row >= lastRow) {
        addRowPiece(cell, *touches, x0, x1, direction * (bottom - top));
        return;
    }
    const float dxdy = (x1 - x0) / (bottom - top);
    const int column = int(std::min(x0, x1));
    if (column == int(std::max(x0, x1))) {
        // Within one column of cells (most steep edges): each row's piece
        // splits its area between the column and the next by where the
        // piece's middle lies.
        auto split = [&](float mid, float area) {
            mid -= float(column);
            cell[column] += area * (1 - mid);
            cell[column + 1] += area * mid;
            touch(*touches, column, column + 1);
        };
        float yNext = float(row + 1);
        split(x0 + (yNext - top) * 0.5f * dxdy, direction * (yNext - top));
        for (++row; row < lastRow; ++row) {
            cell += stride;
            ++touches;
            split(x0 + (float(row) + 0.5f - top) * dxdy, direction);
        }
        cell += stride;
        ++touches;
        const float y = float(lastRow);
        split(x1 - (bottom - y) * 0.5f * dxdy, direction * (bottom - y));
        return;
    }
    const float right = float(grid.box.width());
    auto onBox = [right](float x) { return x > 0 ? (x < right ? x : right) : 0.0f; };
    // The first and last rows take part of the edge, those between a whole row each.
    float yNext = float(row + 1);
    float xNext = onBox(x0 + (yNext - top) * dxdy);
    addRowPiece(cell, *touches, x0, xNext, direction * (yNext - top));
    for (++row; row < lastRow; ++row) {
        cell += stride;
        ++touches;
        float x = xNext;
        xNext = onBox(x0 + (float(row + 1) - top) * dxdy);
        addRowPiece(cell, *touches, x, xNext, direction);
    }
    cell += stride;
    ++touches;
    addRowPiece(cell, *touches, xNext, x1, direction * (bottom - float(lastRow)));
}

} // namespace quirven::movie
