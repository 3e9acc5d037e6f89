#pragma once

#include <QRectF>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quirven::movie {

// Closed contours of straight edges, filled under the non-zero rule: every
// contour's points one contour after another, each contour closing on its
// own first point. Built once and then only read, so painters may share it.
template <class Coordinate>
struct Contours {
    struct Point {
        Coordinate x = 0, y = 0;
    };
    std::vector<Point> points;
    // One past each contour's last point.
    std::vector<uint32_t> contourEnds;
    // Of all points; null when there are none.
    QRectF bounds;

    void addPoint(Coordinate x, Coordinate y) { points.push_back({x, y}); }
    void endContour() { contourEnds.push_back(uint32_t(points.size())); }
    // Works out `bounds` once all points are in.
    void findBounds()
    {
        if (points.empty()) {
            bounds = QRectF();
            return;
        }
        Coordinate left = points[0].x, right = left, top = points[0].y, bottom = top;
        for (const Point& p : points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
};

// What a mask lets through, in device pixels: the union of the areas of
// the shapes it is made of, as Qt works it out where they overlap.
struct ClipArea : Contours<double> {};

} // namespace quirven::movie
