#pragma once

#include "movie/geometry/CurveCutting.h"

#include <QRect>
#include <QTransform>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quirven::movie {

struct ClipArea;
struct LineOutline;
struct ShapeLayer;

enum class FillRule : uint8_t { NonZero, EvenOdd };

// Antialiased coverage of filled areas: each edge adds its signed area to
// the cells it crosses, and a running sum along each row turns those areas
// into the share of every pixel an area covers.
//
// All fill styles of a shape's layer are covered in one pass over its
// edges: an edge adds to the style on its right and takes from the style on
// its left, each style in cells of its own box. Areas that meet therefore
// share one edge, and their coverages of a pixel on it add up to one.
// Each row of a style keeps the few stretches of cells its edges touched;
// between them the sum stands still, so a stretch inside an area is handed
// on as one constant run and the hole of a ring is not visited at all.
//
// Memory: a float per pixel of the styles' boxes, clipped to the target;
// more than maxCells is swept in bands of rows, each band walking the
// edges again.
class CoverageRasteriser {
public:
    static constexpr size_t maxCells = size_t(1) << 20;
    // However large a curve, it gets no more lines than this.
    static constexpr int maxCurveLines = maxCurvePieces;

    // A run of one style's coverage on row y over x0 .. x1 (exclusive),
    // coverage[0 .. x1 - x0) in 0..255. `shared` says that more than one
    // style has coverage on the row, so its runs may meet on a pixel; a
    // shared row's runs come last style first.
    struct Run {
        int y = 0, x0 = 0, x1 = 0;
        uint16_t style = 1;
        bool shared = false;
        const uint8_t* coverage = nullptr;
    };

    // Prepares for a mask's area (one style, numbered 1) under `transform`,
    // its box clipped to `target`. False when the area is not one this can
    // draw (a projective transform, coordinates that are not finite); the
    // caller then draws it otherwise.
    bool start(const ClipArea& area, const QTransform& transform, QRect target);
    // Prepares for a line's outline (one style) the same way.
    bool start(const LineOutline& outline, const QTransform& transform, QRect target);
    // What is started on is read until finish(), so it must outlive the call.
    bool start(const ClipArea&& area, const QTransform& transform, QRect target) = delete;
    bool start(const LineOutline&& outline, const QTransform& transform, QRect target) = delete;
    bool start(const ShapeLayer&& layer, const QTransform& transform, QRect target) = delete;
    // Prepares for all the areas of a fill layer at once, numbered by style.
    bool start(const ShapeLayer& layer, const QTransform& transform, QRect target);

    // Hands every run to `sink` row by row (sink(run) for each, then
    // sink.endRow(y) after a shared row's runs), and leaves the rasteriser
    // ready for the next path.
    template <class Sink>
    void finish(FillRule rule, Sink&& sink)
    {
        if (source_ == Source::None)
            return;
        for (int top = box_.top(); top <= box_.bottom(); top += bandRows_) {
            startBand(top);
            size_t next = 0; // into byTop_: the next grid whose rows are still to come
            live_.clear();
            int firstEnd = INT_MAX; // the first row past a live grid's rows
            for (int y = band_.top(); y <= band_.bottom(); ++y) {
                while (next < byTop_.size() && grids_[byTop_[next]].top <= y) {
                    const Grid& grid = grids_[byTop_[next]];
                    firstEnd = std::min(firstEnd, grid.top + grid.rows);
                    live_.push_back(byTop_[next++]);
                }
                if (y >= firstEnd) {
                    std::erase_if(live_, [&](uint16_t g) { return grids_[g].top + grids_[g].rows <= y; });
                    firstEnd = INT_MAX;
                    for (uint16_t g : live_)
                        firstEnd = std::min(firstEnd, grids_[g].top + grids_[g].rows);
                }
                sweepRow(y, rule, sink);
            }
        }
        clearSource();
    }

    // finish() for a sink that needs no word of a row's end.
    template <class OnRun>
    void forEachRun(FillRule rule, OnRun&& onRun)
    {
        struct Sink {
            OnRun& onRun;
            void operator()(const Run& run) { onRun(run); }
            void endRow(int) {}
        } sink{onRun};
        finish(rule, sink);
    }

    // The pixels the areas may touch (empty when none).
    QRect box() const { return box_; }

private:
    // The cells of one style: its box, and in the current band its rows.
    struct Grid {
        QRect box;            // device pixels, clipped to the target
        int stride = 0;       // cells per row: the box's width and two beyond it
        int top = 0, rows = 0; // the band's rows of this box
        size_t cells = 0;      // first cell of its first row in the band
        size_t touches = 0;    // first row's touched stretches
        bool inBand() const { return rows > 0; }
    };
    // Stretches of cells a row's edges touched, in no order, merged when
    // they come near each other.
    struct RowTouches {
        static constexpr int most = 4;
        uint8_t count = 0;
        std::array<int, most> first{}, last{};
    };

    static void touch(RowTouches& t, int first, int last);
    static void addRowPiece(float* cell, RowTouches& touches, float xa, float xb, float area);
    bool prepare(QRectF reach, QRect target);
    enum class Source : uint8_t { None, Clip, Layer, Outline };
    bool startSingle(QRectF bounds, const QTransform& transform, QRect target, Source source);
    // Leaves nothing to draw; false, for the start that cannot draw its source.
    bool refuse();
    void addGrid(QRectF reach);
    void clearSource();
    void startBand(int top);
    void walkEdges();
    // Contours' edges are straight already: walking them is a loop over points.
    template <class Area>
    void walkContours(const Area& area);
    void addQuad(double x0, double y0, double x1, double y1, double x2, double y2);
    // The points a curve is cut into, its first and last its own ends.
    struct CurvePoints {
        // A polynomial's forward differences at the step: the first, second
        // and third, in x and y.
        struct Differences {
            double d1x, d1y, d2x, d2y, d3x, d3y;
        };
        // From x0, y0 in n steps, the last ending on endX, endY.
        void step(int n, double x0, double y0, Differences d, double endX, double endY);

        int count = 0;
        std::array<double, maxCurveLines + 1> x, y;
    };
    // Hands the curve's lines to the grids of the edge's styles; `left`
    // .. `bottom` bound its control points.
    void addCurvePoints(const CurvePoints& points, double left, double top, double right, double bottom);
    void addLine(double x0, double y0, double x1, double y1);
    void addLineTo(Grid& grid, double x0, double y0, double x1, double y1, float direction);
    // An edge within the grid's cells, top above bottom, in its own coordinates.
    void addClippedLine(Grid& grid, float x0, float top, float x1, float bottom, float direction);

    template <class Sink>
    void sweepRow(int y, FillRule rule, Sink& sink)
    {
        rowStyles_.clear();
        for (uint16_t g : live_)
            if (rowOf(grids_[g], y))
                rowStyles_.push_back(g);
        if (rowStyles_.empty())
            return;
        Run run;
        run.y = y;
        run.shared = rowStyles_.size() > 1;
        // A shared row's styles go from the last to the first: where areas
        // overlap, the later style lies on top.
        if (run.shared)
            std::sort(rowStyles_.begin(), rowStyles_.end(), std::greater<>());
        for (uint16_t g : rowStyles_) {
            Grid& grid = grids_[g];
            run.style = uint16_t(g + 1);
            sweepStyleRow(grid, y, *rowOf(grid, y), rule);
            for (auto [x0, x1] : runs_) {
                run.x0 = grid.box.x() + x0;
                run.x1 = grid.box.x() + x1;
                run.coverage = coverage_.data() + x0;
                sink(run);
            }
        }
        if (run.shared)
            sink.endRow(y);
    }
    // The row's touched stretches when it has any.
    RowTouches* rowOf(Grid& grid, int y)
    {
        if (y < grid.top || y >= grid.top + grid.rows)
            return nullptr;
        RowTouches& t = touches_[grid.touches + size_t(y - grid.top)];
        return t.count ? &t : nullptr;
    }
    // Integrates one row of one style into coverage_, its stretches that
    // are not empty into runs_ (offsets in the style's box).
    void sweepStyleRow(Grid& grid, int y, RowTouches& touches, FillRule rule);

    Source source_ = Source::None;
    const ShapeLayer* layer_ = nullptr;
    const LineOutline* outline_ = nullptr;
    const ClipArea* clip_ = nullptr;
    QTransform transform_;
    QRect target_, box_, band_;
    int bandRows_ = 1;
    std::vector<Grid> grids_;
    std::vector<uint16_t> byTop_;      // grids with rows in the band, by their first row
    std::vector<uint16_t> live_;       // those whose rows include the row being swept
    std::vector<uint16_t> rowStyles_;  // those with cells touched on it
    // The edge being added goes to these grids, with these signs.
    Grid* toRight_ = nullptr;
    Grid* toLeft_ = nullptr;
    std::vector<float> cells_;
    std::vector<RowTouches> touches_;
    std::vector<uint8_t> coverage_;
    std::vector<std::pair<int, int>> runs_;
};

} // namespace quirven::movie
