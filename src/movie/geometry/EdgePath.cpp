/*
 * Records a path's moves, lines and quadratic curves and keeps running bounds of every point
 * named. include must run before each push, since on an empty path it starts the bounds from its
 * point instead of widening them.
 */
#include "movie/geometry/EdgePath.h"

#include <algorithm>

namespace quirven::movie {

void EdgePath::include(double x, double y)
{
    if (steps_.empty()) {
        left_ = right_ = x;
        top_ = bottom_ = y;
        return;
    }
    left_ = std::min(left_, x);
    right_ = std::max(right_, x);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
}

void EdgePath::moveTo(double x, double y)
{
    // The bounds cannot shrink, so to drop the old move's point the path is built again from its
    // own steps, minus that move.
    if (!steps_.empty() && steps_.back().kind == Step::Kind::Move) {
        // Rare: the bounds are counted again without the point replaced.
        std::vector<Step> before = std::move(steps_);
        steps_.clear();
        before.pop_back();
        for (const Step& step : before)
            step.kind == Step::Kind::Move ? moveTo(step.x, step.y)
            : step.kind == Step::Kind::Line ? lineTo(step.x, step.y)
                                            : quadTo(step.cx, step.cy, step.x, step.y);
        moveTo(x, y);
        return;
    }
    include(x, y);
    steps_.push_back({Step::Kind::Move, x, y});
}

void EdgePath::lineTo(double x, double y)
{
    // A line or curve with no move before it starts from the origin.
    if (steps_.empty())
        moveTo(0, 0);
    // A line to its own start point has no length and is dropped.
    if (steps_.back().x == x && steps_.back().y == y)
        return;
    include(x, y);
    steps_.push_back({Step::Kind::Line, x, y});
}

void EdgePath::quadTo(double cx, double cy, double x, double y)
{
    if (steps_.empty())
        moveTo(0, 0);
    const Step& last = steps_.back();
    // A curve is dropped only when its control point and end both equal its start.
    if (last.x == cx && last.y == cy && cx == x && cy == y)
        return;
    const Step curve{Step::Kind::Curve, x, y, cx, cy};
    const Cubic c = cubicOf(last.x, last.y, curve);
    // The bounds take the cubic's control points: from (0,0) with control (3,0) to (3,3) they are
    // (2,0) and (3,1).
    include(c.x1, c.y1);
    include(c.x2, c.y2);
    include(x, y);
    steps_.push_back(curve);
}

QRectF EdgePath::controlBounds() const
{
    return steps_.empty() ? QRectF() : QRectF(left_, top_, right_ - left_, bottom_ - top_);
}

EdgePath::Cubic EdgePath::cubicOf(double x0, double y0, const Step& curve)
{
    return {(x0 + 2 * curve.cx) / 3, (y0 + 2 * curve.cy) / 3, (curve.x + 2 * curve.cx) / 3,
            (curve.y + 2 * curve.cy) / 3};
}

} // namespace quirven::movie
