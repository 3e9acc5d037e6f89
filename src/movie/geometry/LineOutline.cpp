#include "movie/geometry/LineOutline.h"

#include "movie/geometry/CurveCutting.h"
#include "movie/model/Styles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace quirven::movie {

namespace {

// Steps of scale beyond these give no finer or coarser outlines: past them
// a line is far larger than any target or far below a pixel.
constexpr int finestStep = 12, coarsestStep = -16;
// A path whose curves would be cut into more pieces than this in all is cut
// more coarsely, so that an outline stays bounded in memory.
constexpr double maxPathPieces = double(1 << 20);

struct Vec {
    double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
bool operator==(Vec a, Vec b) { return a.x == b.x && a.y == b.y; }
// The normal on a direction's left (with y down, on the screen's right).
Vec leftOf(Vec d) { return {-d.y, d.x}; }

// A point of a line's middle once its curves are cut into pieces. Corners
// are where the path's own pieces meet, and take the style's join; between
// the pieces of one curve the line is smooth.
struct Vertex {
    Vec at;
    bool corner = true;
};

int curvePieces(Vec p0, Vec c1, Vec c2, Vec p3, double tolerance)
{
    return cubicPieces(p0.x, p0.y, c1.x, c1.y, c2.x, c2.y, p3.x, p3.y, tolerance);
}

Vec cubicAt(Vec p0, Vec c1, Vec c2, Vec p3, double t)
{
    double s = 1 - t;
    return s * s * s * p0 + 3 * s * s * t * c1 + 3 * s * t * t * c2 + t * t * t * p3;
}

Vec vecOf(const EdgePath::Step& step)
{
    return {step.x, step.y};
}

// A curve's cubic control points, as the stroker cuts curves.
std::pair<Vec, Vec> controlsOf(Vec from, const EdgePath::Step& curve)
{
    const EdgePath::Cubic c = EdgePath::cubicOf(from.x, from.y, curve);
    return {{c.x1, c.y1}, {c.x2, c.y2}};
}

// The pieces all of a path's curves are cut into at `tolerance`.
double piecesOf(const EdgePath& lines, double tolerance)
{
    double pieces = 0;
    Vec at;
    for (const EdgePath::Step& step : lines.steps()) {
        if (step.kind == EdgePath::Step::Kind::Curve) {
            auto [c1, c2] = controlsOf(at, step);
            pieces += curvePieces(at, c1, c2, vecOf(step), tolerance);
        } else {
            pieces += 1;
        }
        at = vecOf(step);
    }
    return pieces;
}

// Walks a line's middle one subpath at a time, cut into straight pieces.
template <class OnSubpath>
void forEachSubpath(const EdgePath& lines, double tolerance, std::vector<Vertex>& middle, OnSubpath&& onSubpath)
{
    middle.clear();
    auto add = [&](Vec p, bool corner) {
        // A piece of no length has no direction to offset along.
        if (!middle.empty() && middle.back().at == p) {
            middle.back().corner = middle.back().corner || corner;
            return;
        }
        middle.push_back({p, corner});
    };
    Vec start;
    bool drawn = false; // a move alone draws nothing
    for (const EdgePath::Step& step : lines.steps()) {
        switch (step.kind) {
        case EdgePath::Step::Kind::Move:
            if (drawn)
                onSubpath(middle, start);
            middle.clear();
            drawn = false;
            start = vecOf(step);
            add(start, true);
            break;
        case EdgePath::Step::Kind::Line:
            drawn = true;
            add(vecOf(step), true);
            break;
        case EdgePath::Step::Kind::Curve: {
            drawn = true;
            const Vec p0 = middle.back().at, p3 = vecOf(step);
            auto [c1, c2] = controlsOf(p0, step);
            const int n = curvePieces(p0, c1, c2, p3, tolerance);
            for (int k = 1; k < n; ++k)
                add(cubicAt(p0, c1, c2, p3, double(k) / n), false);
            add(p3, true);
            break;
        }
        }
    }
    if (drawn)
        onSubpath(middle, start);
}

// Lays one subpath's outline into an outline's contours.
class Stroker {
public:
    Stroker(const LineStyle& style, double halfWidth, double tolerance, LineOutline& out)
        : style_(style), half_(halfWidth), out_(out)
    {
        // The turn one chord of a round join may take and stray at most the
        // tolerance from its arc; a turn up to it needs no join of its own.
        double step = 2 * std::acos(std::max(0.0, 1 - tolerance / halfWidth));
        arcStep_ = std::clamp(step, std::numbers::pi / 64, std::numbers::pi / 2);
        straightWithinStep_ = std::cos(arcStep_);
    }

    void subpath(std::vector<Vertex>& middle, Vec start)
    {
        // The geometry gives a line of no length a piece of its own to show
        // its caps by.
        if (middle.size() < 2)
            return;
        const bool ends = middle.size() >= 3 && middle.back().at == start;
        if (ends) {
            // Joined where it began: each side is a contour of its own.
            middle.pop_back();
            middle.front().corner = true;
            side(middle, true);
            closeContour();
            std::reverse(middle.begin(), middle.end());
            side(middle, true);
            closeContour();
            return;
        }
        side(middle, false);
        cap(middle[middle.size() - 2].at, middle.back().at);
        std::reverse(middle.begin(), middle.end());
        side(middle, false);
        cap(middle[middle.size() - 2].at, middle.back().at);
        closeContour();
    }

private:
    void put(Vec p)
    {
        out_.points.push_back({float(p.x), float(p.y)});
    }

    void closeContour()
    {
        const uint32_t end = uint32_t(out_.points.size());
        const uint32_t begin = out_.contourEnds.empty() ? 0 : out_.contourEnds.back();
        if (end - begin >= 3)
            out_.contourEnds.push_back(end);
        else
            out_.points.resize(begin);
    }

    // The offset on the left of a middle line, from its first piece's start
    // to its last piece's end; a closed one all the way round.
    void side(const std::vector<Vertex>& middle, bool closed)
    {
        const size_t n = middle.size();
        auto piece = [&](size_t i) { return middle[(i + 1) % n].at - middle[i].at; };
        if (!closed)
            put(middle[0].at + half_ * leftOf(unit(piece(0))));
        const size_t first = closed ? 0 : 1, last = closed ? n : n - 1;
        for (size_t i = first; i < last; ++i) {
            Vec before = piece((i + n - 1) % n), after = piece(i);
            join(middle[i], before, after);
        }
        if (!closed)
            put(middle[n - 1].at + half_ * leftOf(unit(piece(n - 2))));
    }

    static Vec unit(Vec d)
    {
        double length = std::sqrt(dot(d, d));
        return length > 0 ? (1 / length) * d : Vec{1, 0};
    }

    // Where the piece `before` ends at `v` and `after` starts, on the left.
    void join(const Vertex& v, Vec before, Vec after)
    {
        const double lengthBefore = std::sqrt(dot(before, before)), lengthAfter = std::sqrt(dot(after, after));
        const Vec d0 = (1 / lengthBefore) * before, d1 = (1 / lengthAfter) * after;
        const Vec n0 = leftOf(d0), n1 = leftOf(d1);
        const double turn = cross(d0, d1), straight = dot(d0, d1);
        const Vec from = v.at + half_ * n0, to = v.at + half_ * n1;
        // The point where the two offsets meet, on either side.
        auto meeting = [&] { return v.at + (half_ / (1 + straight)) * (n0 + n1); };
        if (turn > 0) {
            // The inner side. Under the non-zero rule it may simply pass
            // through the middle; where the offsets meet within both
            // pieces it takes their meeting point, which leaves no overlap
            // to darken an edge pixel.
            double trim = half_ * turn / (1 + straight);
            if (straight > -1 && trim <= 0.5 * std::min(lengthBefore, lengthAfter)) {
                put(meeting());
            } else {
                put(from);
                put(v.at);
                put(to);
            }
            return;
        }
        // The outer side. Most turns, those between the chords of a curve,
        // are within one step.
        if (straight >= straightWithinStep_) {
            put(meeting());
            return;
        }
        const double angle = std::atan2(std::max(0.0, -turn), straight);
        switch (v.corner ? style_.join : JoinStyle::Round) {
        case JoinStyle::Round:
            put(from);
            arc(v.at, n0, -angle);
            put(to);
            return;
        case JoinStyle::Bevel:
            put(from);
            put(to);
            return;
        case JoinStyle::Miter:
            miter(v.at, d0, d1, straight);
            return;
        }
    }

    // A miter reaches at most the miter limit times the line's width from
    // the middle; a longer one is cut off square there, as the authoring
    // tool describes its limit.
    void miter(Vec v, Vec d0, Vec d1, double straight)
    {
        const Vec n0 = leftOf(d0), n1 = leftOf(d1);
        const double cosHalf = std::sqrt(std::max(0.0, (1 + straight) / 2));
        const double sinHalf = std::sqrt(std::max(0.0, (1 - straight) / 2));
        const double reach = style_.miterLimit * 2 * half_;
        if (cosHalf > 0 && half_ <= reach * cosHalf) {
            put(v + (half_ / (1 + straight)) * (n0 + n1));
            return;
        }
        const Vec from = v + half_ * n0, to = v + half_ * n1;
        const double along = (reach - half_ * cosHalf) / sinHalf;
        put(from);
        if (along > 0) {
            put(from + along * d0);
            put(to - along * d1);
        }
        put(to);
    }

    // The points strictly between the start and end of an arc of the
    // line's half width about `centre`, from direction `from` turning by
    // `angle` (negative: towards the right of travel).
    void arc(Vec centre, Vec from, double angle)
    {
        const int pieces = std::max(1, int(std::ceil(std::abs(angle) / arcStep_ - 1e-9)));
        const double step = angle / pieces, c = std::cos(step), s = std::sin(step);
        Vec r = from;
        for (int k = 1; k < pieces; ++k) {
            r = {r.x * c - r.y * s, r.x * s + r.y * c};
            put(centre + half_ * r);
        }
    }

    // From the left side's end at `end`, travelling from `before`, round to
    // the other side.
    void cap(Vec before, Vec end)
    {
        const Vec d = unit(end - before), n = leftOf(d);
        switch (style_.startCap) {
        case CapStyle::Round: arc(end, n, -std::numbers::pi); return;
        case CapStyle::Square:
            put(end + half_ * (n + d));
            put(end + half_ * (d - n));
            return;
        case CapStyle::None: return;
        }
    }

    const LineStyle& style_;
    const double half_;
    double arcStep_ = 0;
    double straightWithinStep_ = 1; // the cosine of arcStep_
    LineOutline& out_;
};

} // namespace

int outlineScaleStep(const QTransform& transform)
{
    // The largest singular value of the linear part: how far a twip
    // stretches at most.
    const double a = transform.m11(), b = transform.m12(), c = transform.m21(), d = transform.m22();
    const double sum = a * a + b * b + c * c + d * d, det = a * d - b * c;
    const double stretch = std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
    if (!(stretch > 0))
        return coarsestStep;
    return std::clamp(int(std::ceil(std::log2(stretch))), coarsestStep, finestStep);
}

double outlineTolerance(int scaleStep)
{
    return curveFlatness / std::ldexp(1.0, scaleStep);
}

LineOutline outlineOf(const EdgePath& lines, const LineStyle& style, double width, double tolerance)
{
    LineOutline out;
    if (!(width > 0) || !(tolerance > 0) || !std::isfinite(width))
        return out;
    const double pieces = piecesOf(lines, tolerance);
    if (pieces > maxPathPieces)
        tolerance *= (pieces / maxPathPieces) * (pieces / maxPathPieces);
    // Each side takes about a point for each piece.
    out.points.reserve(size_t(2 * std::min(pieces, maxPathPieces)) + 32);
    Stroker stroker(style, width / 2, tolerance, out);
    std::vector<Vertex> middle;
    forEachSubpath(lines, tolerance, middle, [&](std::vector<Vertex>& m, Vec start) { stroker.subpath(m, start); });
    out.findBounds();
    return out;
}

} // namespace quirven::movie
