#include "movie/CoverageRasteriser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quirven::movie {

namespace {

// Curves are cut into lines that stray at most this far from them; a
// tenth of a pixel is below what antialiasing can show.
constexpr double flatness = 0.1;
// However large a curve, it gets no more lines than this.
constexpr int maxCurveLines = 256;

int curveLines(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
    // A cubic departs from its chords by at most 3/4 of its control
    // polygon's largest second difference over the square of their count.
    double ax = x0 - 2 * x1 + x2, ay = y0 - 2 * y1 + y2;
    double bx = x1 - 2 * x2 + x3, by = y1 - 2 * y2 + y3;
    double bend = std::sqrt(std::max(ax * ax + ay * ay, bx * bx + by * by));
    double n = std::ceil(std::sqrt(0.75 * bend / flatness));
    return n >= 1 ? (n < maxCurveLines ? int(n) : maxCurveLines) : 1;
}

} // namespace

bool CoverageRasteriser::start(const QPainterPath& path, const QTransform& transform, QRect target)
{
    hasPath_ = false;
    path_ = QPainterPath();
    box_ = QRect();
    if (transform.type() == QTransform::TxProject)
        return false;
    QRectF reach = transform.mapRect(path.controlPointRect());
    if (!std::isfinite(reach.left()) || !std::isfinite(reach.right()) || !std::isfinite(reach.top())
        || !std::isfinite(reach.bottom()))
        return false;
    // Clamped in floating point first: the reach of a wildly scaled shape
    // does not fit an int.
    auto clampTo = [](double v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : int(v); };
    int left = clampTo(std::floor(reach.left()), target.left(), target.right() + 1);
    int top = clampTo(std::floor(reach.top()), target.top(), target.bottom() + 1);
    int right = clampTo(std::ceil(reach.right()) + 1, target.left(), target.right() + 1);
    int bottom = clampTo(std::ceil(reach.bottom()) + 1, target.top(), target.bottom() + 1);
    if (right <= left || bottom <= top)
        return true;
    box_ = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    path_ = path; // shared, not copied
    hasPath_ = true;
    transform_ = transform;
    stride_ = box_.width() + 2;
    bandRows_ = int(std::clamp(maxCells / size_t(stride_), size_t(1), size_t(box_.height())));
    return true;
}

void CoverageRasteriser::startBand(int top)
{
    band_ = QRect(box_.left(), top, box_.width(), std::min(bandRows_, box_.bottom() + 1 - top));
    width_ = band_.width();
    height_ = band_.height();
    size_t cells = size_t(stride_) * size_t(band_.height());
    if (cells_.size() < cells)
        cells_.resize(cells, 0.0f); // the rows are left zeroed after each band
    if (rowFirst_.size() < size_t(band_.height())) {
        rowFirst_.resize(size_t(band_.height()), INT_MAX);
        rowLast_.resize(size_t(band_.height()), -1);
    }
    if (coverage_.size() < size_t(stride_))
        coverage_.resize(size_t(stride_));
    addPath(path_, transform_);
}

void CoverageRasteriser::addPath(const QPainterPath& path, const QTransform& transform)
{
    const double m11 = transform.m11(), m12 = transform.m12(), m21 = transform.m21(), m22 = transform.m22();
    const double dx = transform.dx() - band_.x(), dy = transform.dy() - band_.y();
    auto map = [&](const QPainterPath::Element& e, double& x, double& y) {
        x = m11 * e.x + m21 * e.y + dx;
        y = m12 * e.x + m22 * e.y + dy;
    };
    double startX = 0, startY = 0, x = 0, y = 0;
    bool open = false;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Every subpath of a filled area counts as closed.
            if (open)
                addLine(x, y, startX, startY);
            map(e, startX, startY);
            x = startX;
            y = startY;
            open = true;
            break;
        case QPainterPath::LineToElement: {
            double nx, ny;
            map(e, nx, ny);
            addLine(x, y, nx, ny);
            x = nx;
            y = ny;
            break;
        }
        case QPainterPath::CurveToElement: {
            if (i + 2 >= count)
                return;
            double x1, y1, x2, y2, x3, y3;
            map(e, x1, y1);
            map(path.elementAt(i + 1), x2, y2);
            map(path.elementAt(i + 2), x3, y3);
            i += 2;
            addCurve(x, y, x1, y1, x2, y2, x3, y3);
            x = x3;
            y = y3;
            break;
        }
        case QPainterPath::CurveToDataElement: break; // taken with its curve
        }
    }
    if (open)
        addLine(x, y, startX, startY);
}

void CoverageRasteriser::addCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                                  double y3)
{
    const int n = curveLines(x0, y0, x1, y1, x2, y2, x3, y3);
    // Stepped by differences: the cubic's polynomial coefficients scaled
    // to the step, then three additions a point.
    const double h = 1.0 / n, h2 = h * h, h3 = h2 * h;
    const double ax = -x0 + 3 * (x1 - x2) + x3, ay = -y0 + 3 * (y1 - y2) + y3;
    const double bx = 3 * (x0 - 2 * x1 + x2), by = 3 * (y0 - 2 * y1 + y2);
    const double cx = 3 * (x1 - x0), cy = 3 * (y1 - y0);
    double d1x = ax * h3 + bx * h2 + cx * h, d1y = ay * h3 + by * h2 + cy * h;
    double d2x = 6 * ax * h3 + 2 * bx * h2, d2y = 6 * ay * h3 + 2 * by * h2;
    const double d3x = 6 * ax * h3, d3y = 6 * ay * h3;
    double px = x0, py = y0;
    for (int k = 1; k < n; ++k) {
        double qx = px + d1x, qy = py + d1y;
        addLine(px, py, qx, qy);
        px = qx;
        py = qy;
        d1x += d2x;
        d1y += d2y;
        d2x += d3x;
        d2y += d3y;
    }
    // The last point is the curve's own end, so that the rounding of the
    // steps never leaves a gap in the outline.
    addLine(px, py, x3, y3);
}

void CoverageRasteriser::addLine(double x0, double y0, double x1, double y1)
{
    // Written so that NaN fails every test and adds nothing.
    if (!(y0 != y1))
        return;
    float direction = 1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        direction = -1;
    }
    if (!(y1 > 0) || !(y0 < height_))
        return;
    double dxdy = (x1 - x0) / (y1 - y0);
    if (y0 < 0) {
        x0 -= y0 * dxdy;
        y0 = 0;
    }
    if (y1 > height_) {
        x1 -= (y1 - height_) * dxdy;
        y1 = height_;
    }
    if (x0 >= 0 && x1 >= 0 && x0 <= width_ && x1 <= width_) {
        addClippedLine(x0, y0, x1, y1, direction);
        return;
    }
    // Beyond the left side an edge still sets the winding of every pixel
    // to its right, so it is pressed onto the side rather than dropped;
    // beyond the right side likewise, so that rows sum to nothing past it.
    double cuts[4] = {y0, y1, y1, y1};
    int n = 1;
    for (double side : {0.0, width_})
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
        addClippedLine(x0 + (ya - y0) * dxdy, ya, x0 + (yb - y0) * dxdy, yb, direction);
    }
}

void CoverageRasteriser::addClippedLine(double xa, double ya, double xb, double yb, float direction)
{
    const float right = float(width_);
    auto onBox = [right](float x) { return x > 0 ? (x < right ? x : right) : 0.0f; };
    if (!(yb > ya))
        return;
    const float x0 = onBox(float(xa)), x1 = onBox(float(xb));
    const float top = float(ya), bottom = float(yb);
    int row = int(ya);
    int lastRow = int(yb);
    if (double(lastRow) == yb)
        --lastRow;
    lastRow = std::min(lastRow, band_.height() - 1);
    if (row >= lastRow) {
        addRowPiece(row, x0, x1, direction * (bottom - top));
        return;
    }
    const float dxdy = (x1 - x0) / (bottom - top);
    // The first and last rows take part of the edge, those between a whole row each.
    float y = top, x = x0;
    float yNext = float(row + 1);
    float xNext = onBox(x0 + (yNext - top) * dxdy);
    addRowPiece(row, x, xNext, direction * (yNext - y));
    for (++row; row < lastRow; ++row) {
        x = xNext;
        xNext = onBox(x0 + (float(row + 1) - top) * dxdy);
        addRowPiece(row, x, xNext, direction);
    }
    addRowPiece(lastRow, xNext, x1, direction * (bottom - float(lastRow)));
}

// A piece of edge within one row, falling `area` rows: each cell it
// crosses gets the area to the piece's right within the cell, and the
// cell after it the rest, so that the row's running sum is the coverage.
void CoverageRasteriser::addRowPiece(int row, float xa, float xb, float area)
{
    float* cell = cells_.data() + size_t(row) * size_t(stride_);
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
    int& first = rowFirst_[size_t(row)];
    int& last = rowLast_[size_t(row)];
    first = std::min(first, i);
    last = std::max(last, j + 1);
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
    for (; x + 3 <= end; x += 4) {
        __m128 v = _mm_loadu_ps(cell + x);
        _mm_storeu_ps(cell + x, zero);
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
        int packed = _mm_cvtsi128_si32(q);
        std::memcpy(out + x, &packed, 4);
    }
    sum = _mm_cvtss_f32(carry);
#endif
    for (; x <= end; ++x) {
        sum += cell[x];
        cell[x] = 0;
        out[x] = uint8_t(folded(sum, rule) * 255.0f + 0.5f);
    }
    return sum;
}

} // namespace

bool CoverageRasteriser::integrateRow(int row, FillRule rule, int& from, int& to)
{
    int first = rowFirst_[size_t(row)], last = rowLast_[size_t(row)];
    if (first > last)
        return false;
    rowFirst_[size_t(row)] = INT_MAX;
    rowLast_[size_t(row)] = -1;
    float* cell = cells_.data() + size_t(row) * size_t(stride_);
    integrateCells(cell, coverage_.data(), first, last, 0, rule);
    from = first;
    to = std::min(last + 1, band_.width());
    return to > from;
}

} // namespace quirven::movie
