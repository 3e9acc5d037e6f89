#pragma once

#include <QPainterPath>
#include <QRect>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quirven::movie {

enum class FillRule : uint8_t { NonZero, EvenOdd };

// Antialiased coverage of filled paths: each edge adds its signed area to
// the cells it crosses, and a running sum along each row turns those areas
// into the share of every pixel the path covers. Qt's antialiased fills
// and strokes were most of a busy frame's time; drawn this way, the frame
// of 300 small gradient shapes with outlines takes a third to a half as long.
//
// Memory: a float per pixel of the path's box, clipped to the target; a
// box of more than maxCells is swept in bands of rows, each band walking
// the path's edges again.
class CoverageRasteriser {
public:
    static constexpr size_t maxCells = size_t(1) << 20;

    // Prepares for `path` under `transform`, its box clipped to `target`.
    // False when the path is not one this
    // can draw (a projective transform, coordinates that are not finite);
    // the caller then draws it otherwise.
    bool start(const QPainterPath& path, const QTransform& transform, QRect target);

    // Hands each row of the box that the path touches to `sink` as
    // (y, x0, x1, coverage) with coverage[0 .. x1 - x0) in 0..255, and
    // leaves the rasteriser ready for the next path.
    template <class Sink>
    void finish(FillRule rule, Sink&& sink)
    {
        if (!hasPath_)
            return;
        for (int top = box_.top(); top <= box_.bottom(); top += bandRows_) {
            startBand(top);
            for (int row = 0; row < band_.height(); ++row) {
                int from = 0, to = 0;
                if (integrateRow(row, rule, from, to))
                    sink(band_.y() + row, band_.x() + from, band_.x() + to, coverage_.data() + from);
            }
        }
        hasPath_ = false;
        path_ = QPainterPath();
    }

    // The pixels the path may touch (empty when none).
    QRect box() const { return box_; }

private:
    void startBand(int top);
    // Edges in the band's own coordinates: its top-left pixel is at 0, 0.
    void addPath(const QPainterPath& path, const QTransform& transform);
    void addCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3);
    void addLine(double x0, double y0, double x1, double y1);
    void addClippedLine(double x0, double y0, double x1, double y1, float direction);
    void addRowPiece(int row, float xa, float xb, float area);
    bool integrateRow(int row, FillRule rule, int& from, int& to);

    QPainterPath path_;
    bool hasPath_ = false;
    QTransform transform_;
    QRect box_, band_;
    int bandRows_ = 1;
    int stride_ = 0; // cells per row: the box's width and two beyond it
    double width_ = 0, height_ = 0; // the band's
    std::vector<float> cells_;
    std::vector<int> rowFirst_, rowLast_; // cells touched per row of the band
    std::vector<uint8_t> coverage_;
};

} // namespace quirven::movie
