#include "movie/raster/CoverageRasteriser.h"

#include "movie/geometry/Contours.h"
#include "movie/geometry/CurveCutting.h"
#include "movie/geometry/LineOutline.h"
#include "movie/geometry/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

// Walking a source's edges in device space, curves cut into lines, and
// handing each line to the grids of its styles cut to their cells.

namespace quirven::movie {

void CoverageRasteriser::walkEdges()
{
    const double m11 = transform_.m11(), m12 = transform_.m12(), m21 = transform_.m21(), m22 = transform_.m22();
    const double dx = transform_.dx(), dy = transform_.dy();
    auto mapX = [&](double x, double y) { return m11 * x + m21 * y + dx; };
    auto mapY = [&](double x, double y) { return m12 * x + m22 * y + dy; };
    if (source_ == Source::Layer) {
        for (const ShapeEdge& e : layer_->edges) {
            Grid* right = e.right && grids_[e.right - 1u].inBand() ? &grids_[e.right - 1u] : nullptr;
            Grid* left = e.left && grids_[e.left - 1u].inBand() ? &grids_[e.left - 1u] : nullptr;
            if (!right && !left)
                continue;
            toRight_ = right;
            toLeft_ = left;
            // A shape across bands meets each with all its edges: those
            // wholly above or below this one go no further than their rows.
            double y0 = mapY(e.x0, e.y0), y1 = mapY(e.x1, e.y1);
            double cy = e.curved ? mapY(e.cx, e.cy) : y0;
            if (std::max({y0, y1, cy}) <= band_.top() || std::min({y0, y1, cy}) >= band_.bottom() + 1)
                continue;
            double x0 = mapX(e.x0, e.y0), x1 = mapX(e.x1, e.y1);
            if (e.curved)
                addQuad(x0, y0, mapX(e.cx, e.cy), cy, x1, y1);
            else
                addLine(x0, y0, x1, y1);
        }
        return;
    }
    if (source_ == Source::Outline)
        walkContours(*outline_);
    else
        walkContours(*clip_);
}

template <class Area>
void CoverageRasteriser::walkContours(const Area& area)
{
    const double m11 = transform_.m11(), m12 = transform_.m12(), m21 = transform_.m21(), m22 = transform_.m22();
    const double dx = transform_.dx(), dy = transform_.dy();
    Grid& grid = grids_[0];
    const auto* points = area.points.data();
    uint32_t begin = 0;
    for (uint32_t end : area.contourEnds) {
        const auto& first = points[begin];
        const double startX = m11 * first.x + m21 * first.y + dx, startY = m12 * first.x + m22 * first.y + dy;
        double x = startX, y = startY;
        for (uint32_t k = begin + 1; k < end; ++k) {
            const auto& p = points[k];
            const double nx = m11 * p.x + m21 * p.y + dx, ny = m12 * p.x + m22 * p.y + dy;
            addLineTo(grid, x, y, nx, ny, 1);
            x = nx;
            y = ny;
        }
        addLineTo(grid, x, y, startX, startY, 1);
        begin = end;
    }
}

void CoverageRasteriser::addQuad(double x0, double y0, double x1, double y1, double x2, double y2)
{
    const double top = std::min({y0, y1, y2}), bottom = std::max({y0, y1, y2});
    if (bottom <= band_.top() || top >= band_.bottom() + 1)
        return;
    // A quadratic strays from a chord over a share h of it by a quarter of
    // its second difference times h squared.
    const double ax = x0 - 2 * x1 + x2, ay = y0 - 2 * y1 + y2;
    const int n = pieceCount(std::sqrt(std::sqrt(ax * ax + ay * ay) / (4 * curveFlatness)));
    const double h = 1.0 / n;
    const double d1x = 2 * h * (x1 - x0) + h * h * ax, d1y = 2 * h * (y1 - y0) + h * h * ay;
    const double d2x = 2 * h * h * ax, d2y = 2 * h * h * ay;
    CurvePoints points;
    points.step(n, x0, y0, {d1x, d1y, d2x, d2y, 0, 0}, x2, y2);
    addCurvePoints(points, std::min({x0, x1, x2}), top, std::max({x0, x1, x2}), bottom);
}

inline void CoverageRasteriser::CurvePoints::step(int n, double x0, double y0, Differences d, double endX, double endY)
{
    double px = x0, py = y0;
    x[0] = px;
    y[0] = py;
    for (int k = 1; k < n; ++k) {
        px += d.d1x;
        py += d.d1y;
        x[size_t(k)] = px;
        y[size_t(k)] = py;
        d.d1x += d.d2x;
        d.d1y += d.d2y;
        d.d2x += d.d3x;
        d.d2y += d.d3y;
    }
    // The last point is the curve's own end, so that the rounding of the
    // steps never leaves a gap in the outline.
    x[size_t(n)] = endX;
    y[size_t(n)] = endY;
    count = n + 1;
}

void CoverageRasteriser::addCurvePoints(const CurvePoints& points, double left, double top, double right,
                                        double bottom)
{
    // A curve whose control points all lie within the cells of the grids
    // it goes to (most do) needs none of addLine's cutting.
    Grid* grids[2];
    float directions[2];
    int count = 0;
    if (toRight_) {
        grids[count] = toRight_;
        directions[count++] = 1;
    }
    if (toLeft_) {
        grids[count] = toLeft_;
        directions[count++] = -1;
    }
    for (int g = 0; g < count; ++g) {
        const Grid& grid = *grids[g];
        if (!(left >= grid.box.x() && right <= grid.box.x() + grid.box.width() && top >= grid.top
              && bottom <= grid.top + grid.rows)) {
            for (int k = 1; k < points.count; ++k)
                addLine(points.x[size_t(k - 1)], points.y[size_t(k - 1)], points.x[size_t(k)], points.y[size_t(k)]);
            return;
        }
    }
    for (int g = 0; g < count; ++g) {
        Grid& grid = *grids[g];
        const double ox = grid.box.x(), oy = grid.top;
        float px = float(points.x[0] - ox), py = float(points.y[0] - oy);
        for (int k = 1; k < points.count; ++k) {
            const float qx = float(points.x[size_t(k)] - ox), qy = float(points.y[size_t(k)] - oy);
            if (py < qy)
                addClippedLine(grid, px, py, qx, qy, directions[g]);
            else
                addClippedLine(grid, qx, qy, px, py, -directions[g]);
            px = qx;
            py = qy;
        }
    }
}

void CoverageRasteriser::addLine(double x0, double y0, double x1, double y1)
{
    if (toRight_)
        addLineTo(*toRight_, x0, y0, x1, y1, 1);
    if (toLeft_)
        addLineTo(*toLeft_, x0, y0, x1, y1, -1);
}

void CoverageRasteriser::addLineTo(Grid& grid, double x0, double y0, double x1, double y1, float direction)
{
    // In the grid's own coordinates: its band's top-left pixel is at 0, 0.
    const double width = grid.box.width(), height = grid.rows;
    x0 -= grid.box.x();
    x1 -= grid.box.x();
    y0 -= grid.top;
    y1 -= grid.top;
    // Written so that NaN fails every test and adds nothing.
    if (!(y0 != y1))
        return;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        direction = -direction;
    }
    if (!(y1 > 0) || !(y0 < height))
        return;
    if (y0 >= 0 && y1 <= height && x0 >= 0 && x1 >= 0 && x0 <= width && x1 <= width) {
        // Most edges lie wholly inside: nothing to cut.
        addClippedLine(grid, float(x0), float(y0), float(x1), float(y1), direction);
        return;
    }
    double dxdy = (x1 - x0) / (y1 - y0);
    if (y0 < 0) {
        x0 -= y0 * dxdy;
        y0 = 0;
    }
    if (y1 > height) {
        x1 -= (y1 - height) * dxdy;
        y1 = height;
    }
    auto onBox = [width](double x) { return float(x > 0 ? (x < width ? x : width) : 0.0); };
    if (x0 >= 0 && x1 >= 0 && x0 <= width && x1 <= width) {
        addClippedLine(grid, float(x0), float(y0), float(x1), float(y1), direction);
        return;
    }
    // Beyond the left side an edge still sets the winding of every pixel
    // to its right, so it is pressed onto the side rather than dropped;
    // beyond the right side likewise, so that rows sum to nothing past it.
    double cuts[4] = {y0, y1, y1, y1};
    int n = 1;
    for (double side : {0.0, width})
        if ((x0 < side) != (x1 < side) && dxdy != 0) {
            double at = y0 + (side - x0) / dxdy;
            if (at > y0 && at < y1)
                cuts[n++] = at;
        }
    cuts[n] = y1;
    if (n == 3 && cuts[1] > cuts[2])
        std::swap(cuts[1], cuts[2]);
    for (int k = 0; k < n; ++k) {
        double ya = cuts[k], yb = cuts[k + 1];
        addClippedLine(grid, onBox(x0 + (ya - y0) * dxdy), float(ya), onBox(x0 + (yb - y0) * dxdy), float(yb),
                       direction);
    }
}

} // namespace quirven::movie
