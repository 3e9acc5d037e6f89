#pragma once

#include <QRectF>

#include <vector>

namespace quirven::movie {

// Moves, straight edges and quadratic curves in drawing order, in a shape's
// own twips: the lines of one line style, or one fill style's area joined
// into contours. Built once and then only read, so painters may share it;
// Qt's own path is made from it where Qt draws.
//
// It is built as Qt builds its paths, so that both stroke the same lines: a
// piece of no length is dropped, and a move straight after a move replaces it.
class EdgePath {
public:
    struct Step {
        enum class Kind : unsigned char { Move, Line, Curve };
        Kind kind = Kind::Move;
        double x = 0, y = 0;   // where the step ends
        double cx = 0, cy = 0; // a curve's control point
    };

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void quadTo(double cx, double cy, double x, double y);

    const std::vector<Step>& steps() const { return steps_; }
    // Nothing drawn: no steps, or a move alone.
    bool isEmpty() const { return steps_.empty() || (steps_.size() == 1 && steps_[0].kind == Step::Kind::Move); }
    // Of every point a step names; a curve counts with the two control
    // points of its cubic form, which lie within its own.
    QRectF controlBounds() const;

    // The cubic form of the quadratic curve from (x0, y0) that `curve`
    // gives, as Qt's paths hold it.
    struct Cubic {
        double x1, y1, x2, y2;
    };
    static Cubic cubicOf(double x0, double y0, const Step& curve);

private:
    void include(double x, double y);

    std::vector<Step> steps_;
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

} // namespace quirven::movie
