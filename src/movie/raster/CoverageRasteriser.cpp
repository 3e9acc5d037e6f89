#include "movie/raster/CoverageRasteriser.h"

#include "movie/geometry/Contours.h"
#include "movie/geometry/LineOutline.h"
#include "movie/geometry/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

// Taking up a source: the boxes of its styles on the target, and the bands
// of rows that keep its cells within the budget.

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

} // namespace quirven::movie
