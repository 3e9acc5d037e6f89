#include "movie/raster/CoverageRasteriser.h"

#include "movie/geometry/Contours.h"
#include "movie/geometry/CurveCutting.h"
#include "movie/geometry/LineOutline.h"
#include "movie/geometry/ShapeGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quirven::movie {

namespace {

// Reach beyond which a box is clamped: a wildly scaled shape's box does
// not fit an int.
QRect clampedBox(QRectF reach, QRect target)
{
    auto clampTo = [](double v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : int(v); };
    int left = clampTo(std::floor(reach.left()), target.left(), target.right() + 1);
    int top = clampTo(std::floor(reach.top()), target.top(), target.bottom() + 1);
    int right = clampTo(std::ceil(reach.right()) + 1, target.left(), target.right() + 1);
    int bottom = clampTo(std::ceil(reach.bottom()) + 1, target.top(), target.bottom() + 1);
    if (right <= left || bottom <= top)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

bool finite(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top()) && std::isfinite(r.bottom());
}

} // namespace

bool CoverageRasteriser::prepare(QRectF reach, QRect target)
{
    clearSource();
    grids_.clear();
    box_ = QRect();
    target_ = target;
    return finite(reach);
}

void CoverageRasteriser::addGrid(QRectF reach)
{
    Grid grid;
    grid.box = reach.isNull() ? QRect() : clampedBox(reach, target_);
    grid.stride = grid.box.width() + 2;
    box_ |= grid.box;
    grids_.push_back(grid);
}

void CoverageRasteriser::clearSource()
{
    source_ = Source::None;
    clip_ = nullptr;
    layer_ = nullptr;
    outline_ = nullptr;
}

bool CoverageRasteriser::refuse()
{
    clearSource();
    grids_.clear();
    box_ = QRect();
    return false;
}

// One style's grid over `bounds` (the source's own space) under
// `transform`; `source` is taken up when the grid reaches the target.
bool CoverageRasteriser::startSingle(QRectF bounds, const QTransform& transform, QRect target, Source source)
{
    if (transform.type() == QTransform::TxProject)
        return refuse();
    QRectF reach = transform.mapRect(bounds);
    if (!prepare(reach, target))
        return false;
    addGrid(reach);
    if (box_.isEmpty())
        return true;
    transform_ = transform;
    source_ = source;
    bandRows_ = int(std::clamp(maxCells / size_t(grids_[0].stride), size_t(1), size_t(box_.height())));
    return true;
}

bool CoverageRasteriser::start(const ClipArea& area, const QTransform& transform, QRect target)
{
    if (!startSingle(area.bounds, transform, target, Source::Clip))
        return false;
    if (source_ != Source::None)
        clip_ = &area;
    return true;
}

bool CoverageRasteriser::start(const LineOutline& outline, const QTransform& transform, QRect target)
{
    if (!startSingle(outline.bounds, transform, target, Source::Outline))
        return false;
    if (source_ != Source::None)
        outline_ = &outline;
    return true;
}

bool CoverageRasteriser::start(const ShapeLayer& layer, const QTransform& transform, QRect target)
{
    if (transform.type() == QTransform::TxProject || layer.styleBoxes.size() > 0xffff)
        return refuse();
    if (!prepare(QRectF(0, 0, 0, 0), target))
        return false;
    size_t cellsPerRow = 0;
    double cellsInAll = 0;
    for (const QRectF& styleBox : layer.styleBoxes) {
        QRectF reach = styleBox.isNull() ? QRectF() : transform.mapRect(styleBox);
        if (!finite(reach))
            return refuse();
        addGrid(reach);
        const Grid& grid = grids_.back();
        if (grid.box.isEmpty())
            continue;
        cellsPerRow += size_t(grid.stride);
        cellsInAll += double(grid.stride) * grid.box.height();
    }
    if (box_.isEmpty())
        return true;
    // Styles side by side on one row that already pass the budget: drawn
    // otherwise, style by style.
    if (cellsPerRow > maxCells)
        return refuse();
    source_ = Source::Layer;
    layer_ = &layer;
    transform_ = transform;
    // Bands of even height, as if the cells were spread evenly over the rows.
    double bands = std::ceil(cellsInAll / double(maxCells));
    bandRows_ = std::max(1, int(std::ceil(box_.height() / std::max(1.0, bands))));
    return true;
}

void CoverageRasteriser::startBand(int top)
{
    band_ = QRect(box_.left(), top, box_.width(), std::min(bandRows_, box_.bottom() + 1 - top));
    size_t cells = 0, rows = 0;
    byTop_.clear();
    for (size_t g = 0; g < grids_.size(); ++g) {
        Grid& grid = grids_[g];
        grid.top = std::max(grid.box.top(), band_.top());
        int bottom = std::min(grid.box.bottom(), band_.bottom());
        grid.rows = grid.box.isEmpty() ? 0 : std::max(0, bottom + 1 - grid.top);
        if (!grid.inBand())
            continue;
        grid.cells = cells;
        grid.touches = rows;
        cells += size_t(grid.stride) * size_t(grid.rows);
        rows += size_t(grid.rows);
        byTop_.push_back(uint16_t(g));
    }
    // Rows are swept four cells at a time, the last block reaching past them.
    constexpr size_t blockSlack = 3;
    if (cells_.size() < cells + blockSlack)
        cells_.resize(cells + blockSlack, 0.0f); // cells are left zeroed after each row is swept
    if (touches_.size() < rows)
        touches_.resize(rows);
    size_t widest = 0;
    for (uint16_t g : byTop_)
        widest = std::max(widest, size_t(grids_[g].stride));
    if (coverage_.size() < widest + blockSlack)
        coverage_.resize(widest + blockSlack);
    std::stable_sort(byTop_.begin(), byTop_.end(),
                     [&](uint16_t a, uint16_t b) { return grids_[a].top < grids_[b].top; });
    walkEdges();
}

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

namespace {

// A running sum's coverage: any winding counts under the non-zero rule,
// odd windings under the even-odd rule. Sums are clamped before the fold
// so that the whole part fits an int.
inline float folded(float sum, FillRule rule)
{
    float c = std::min(std::abs(sum), 65536.0f);
    if (rule == FillRule::NonZero)
        return std::min(c, 1.0f);
    c -= 2.0f * float(int(c * 0.5f));
    return std::min(c, 2.0f - c);
}

inline uint8_t levelOf(float sum, FillRule rule)
{
    return uint8_t(folded(sum, rule) * 255.0f + 0.5f);
}

} // namespace

namespace {

// Turns cells [x, end] into coverage, from the running sum `sum` on the
// cells' left; gives the sum on their right.
float integrateCells(float* cell, uint8_t* out, int x, int end, float sum, FillRule rule)
{
#ifdef __SSE2__
    // The running sum is a chain of dependent additions; four cells at a
    // time shortens the chain fourfold, and this loop is a large part of a
// busy frame's time. (Skipping untouched blocks of cells cost more than
// it saved for the small shapes movies are made of.)
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), two = _mm_set1_ps(2.0f);
    const __m128 half = _mm_set1_ps(0.5f), levels = _mm_set1_ps(255.0f), most = _mm_set1_ps(65536.0f);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    __m128 carry = _mm_set1_ps(sum);
    // Four cells' coverage, packed, from the sum on their left.
    auto cover = [&](__m128 v) {
        v = _mm_add_ps(v, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(v), 4)));
        v = _mm_add_ps(v, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(v), 8)));
        v = _mm_add_ps(v, carry);
        carry = _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3));
        __m128 c = _mm_min_ps(_mm_and_ps(v, magnitude), most);
        if (rule == FillRule::NonZero) {
            c = _mm_min_ps(c, one);
        } else {
            __m128 pairs = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_mul_ps(c, half)));
            c = _mm_sub_ps(c, _mm_mul_ps(two, pairs));
            c = _mm_min_ps(c, _mm_sub_ps(two, c));
        }
        __m128i q = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, levels), half));
        q = _mm_packs_epi32(q, q);
        q = _mm_packus_epi16(q, q);
        return _mm_cvtsi128_si32(q);
    };
    for (; x + 3 <= end; x += 4) {
        __m128 v = _mm_loadu_ps(cell + x);
        _mm_storeu_ps(cell + x, zero);
        int packed = cover(v);
        std::memcpy(out + x, &packed, 4);
    }
    if (x <= end) {
        // Stretches are short, so their last few cells are summed four at
        // a time too: those past the stretch are left as they are (and
        // summed as nothing), their coverage written where no run reads it.
        // Cells and coverage have room for a block past a row's end.
        const __m128 keep =
            _mm_castsi128_ps(_mm_cmpgt_epi32(_mm_set1_epi32(end - x + 1), _mm_setr_epi32(0, 1, 2, 3)));
        const __m128 v = _mm_loadu_ps(cell + x);
        _mm_storeu_ps(cell + x, _mm_andnot_ps(keep, v));
        int packed = cover(_mm_and_ps(v, keep));
        std::memcpy(out + x, &packed, 4);
        x = end + 1;
    }
    sum = _mm_cvtss_f32(carry);
#endif
    for (; x <= end; ++x) {
        sum += cell[x];
        cell[x] = 0;
        out[x] = levelOf(sum, rule);
    }
    return sum;
}

} // namespace


void CoverageRasteriser::sweepStyleRow(Grid& grid, int y, RowTouches& touches, FillRule rule)
{
    runs_.clear();
    float* cell = cells_.data() + grid.cells + size_t(y - grid.top) * size_t(grid.stride);
    // Few stretches: sorted in place.
    const int n = touches.count;
    for (int i = 1; i < n; ++i)
        for (int k = i; k > 0 && touches.first[size_t(k)] < touches.first[size_t(k - 1)]; --k) {
            std::swap(touches.first[size_t(k)], touches.first[size_t(k - 1)]);
            std::swap(touches.last[size_t(k)], touches.last[size_t(k - 1)]);
        }
    touches.count = 0;
    const int width = grid.box.width();
    uint8_t* out = coverage_.data();
    float sum = 0;
    int runStart = -1, at = 0; // the pending run is out[runStart .. at)
    auto flush = [&] {
        int end = std::min(at, width);
        if (runStart >= 0 && end > runStart)
            runs_.emplace_back(runStart, end);
        runStart = -1;
    };
    for (int i = 0; i < n; ++i) {
        int first = std::max(touches.first[size_t(i)], at), last = touches.last[size_t(i)];
        if (last < first)
            continue;
        if (first > at && i > 0) {
            // Between stretches nothing is added: the sum stands still.
            uint8_t level = levelOf(sum, rule);
            if (level) {
                if (runStart < 0)
                    runStart = at;
                if (std::min(first, width) > at)
                    std::fill(out + at, out + std::min(first, width), level);
            } else {
                flush();
            }
        }
        if (runStart < 0)
            runStart = first;
        sum = integrateCells(cell, out, first, last, sum, rule);
        at = last + 1;
    }
    flush();
}

} // namespace quirven::movie
