/*
 * Turns a shape's records (style changes, then straight and curved edges given as deltas from the
 * pen) into drawable layers. GeometryBuilder walks the records once per style group, filing each
 * edge that has different fill styles on its two sides into a fill layer and adding each edge with
 * a line style to that style's stroke path. It emits the layers and widens the shape's bounds
 * whenever a group ends. styleArea later picks one fill style's edges from a fill layer and chains
 * them into closed contours. The morph overload first blends the start and end record lists into
 * one list with a single style group, then runs the same builder.
 */
#include "movie/geometry/ShapeGeometry.h"

#include <algorithm>
#include <span>
#include <unordered_map>

namespace quirven::movie {

namespace {

struct Point {
    int32_t x = 0, y = 0;
    bool operator==(const Point&) const = default;
    // x fills the high 32 bits and y the low ones, each read as unsigned, so negative coordinates
    // still give distinct keys: (-1, 2) gives 0xFFFFFFFF00000002.
    uint64_t key() const { return uint64_t(uint32_t(x)) << 32 | uint32_t(y); }
};

struct Edge {
    Point from, control, to;
    bool curved = false;
    // A quadratic run backwards keeps the same control point, so only the ends swap.
    Edge reversed() const { return {to, control, from, curved}; }
};

// Joins the directed edges that bound one fill style into closed contours.
// Each area is drawn with its style on the right of its edges, so the edges
// chain end to start; the fill rule then sees whole loops, never fragments.
EdgePath joinContours(const std::vector<Edge>& edges)
{
    EdgePath path;
    std::unordered_multimap<uint64_t, size_t> byStart;
    byStart.reserve(edges.size());
    for (size_t i = 0; i < edges.size(); ++i)
        byStart.emplace(edges[i].from.key(), i);
    std::vector<bool> used(edges.size(), false);
    // Prefers the edge stored right after the current one, so edges that already chain in order
    // are taken in order. Otherwise it takes any unused edge starting at `at`, or returns -1,
    // which stops the walk and leaves the next unused edge to begin a new contour.
    auto take = [&](Point at, size_t hint) -> long {
        if (hint < edges.size() && !used[hint] && edges[hint].from == at)
            return long(hint);
        auto [lo, hi] = byStart.equal_range(at.key());
        for (auto it = lo; it != hi; ++it)
            if (!used[it->second])
                return long(it->second);
        return -1;
    };
    for (size_t first = 0; first < edges.size(); ++first) {
        if (used[first])
            continue;
        Point start = edges[first].from;
        path.moveTo(start.x, start.y);
        long i = long(first);
        while (i >= 0) {
            const Edge& e = edges[size_t(i)];
            used[size_t(i)] = true;
            if (e.curved)
                path.quadTo(e.control.x, e.control.y, e.to.x, e.to.y);
            else
                path.lineTo(e.to.x, e.to.y);
            // Stops at the first return to the start, even if other unused edges leave that point;
            // those begin contours of their own later.
            if (e.to == start)
                break;
            i = take(e.to, size_t(i) + 1);
        }
    }
    return path;
}

class GeometryBuilder {
public:
    explicit GeometryBuilder(ShapeGeometry& out) : out_(out) {}

    void build(std::span<const ShapeRecord> records, std::span<const StyleGroup> groups)
    {
        if (groups.empty())
            return;
        const StyleGroup* group = &groups[0];
        start(*group);
        Point pen;
        // Index 0 means no style; index k means entry k-1 of the current group's list.
        uint32_t fill0 = 0, fill1 = 0, line = 0;
        for (const ShapeRecord& r : records) {
            if (r.kind == ShapeRecord::Kind::StyleChange) {
                // A style change whose group index is out of range keeps the current group and its
                // style indices.
                if (r.hasNewStyles && r.newStylesIndex < groups.size()) {
                    flush(*group);
                    group = &groups[r.newStylesIndex];
                    start(*group);
                    fill0 = fill1 = line = 0;
                }
                if (r.hasMove)
                    pen = {r.moveX, r.moveY};
                if (r.hasFill0)
                    fill0 = r.fill0;
                if (r.hasFill1)
                    fill1 = r.fill1;
                if (r.hasLine)
                    line = r.line;
                continue;
            }
            Edge e;
            e.from = pen;
            e.curved = r.kind == ShapeRecord::Kind::Curve;
            if (e.curved) {
                // Curve deltas chain: the control point is relative to the pen and the anchor to
                // the control point. Pen (10,0), control delta (5,5), anchor delta (5,-5) gives
                // control (15,5) and end (20,0).
                e.control = {pen.x + r.controlDx, pen.y + r.controlDy};
                e.to = {e.control.x + r.anchorDx, e.control.y + r.anchorDy};
            } else {
                e.to = {pen.x + r.anchorDx, pen.y + r.anchorDy};
            }
            pen = e.to;
            // A fill index past the group's list is treated as no style.
            uint16_t left = fill0 <= group->fills.size() ? uint16_t(fill0) : 0;
            uint16_t right = fill1 <= group->fills.size() ? uint16_t(fill1) : 0;
            // An edge with one style on both sides bounds nothing.
            if (left != right) {
                ShapeEdge edge{e.from.x, e.from.y, e.control.x, e.control.y, e.to.x, e.to.y, left, right, e.curved};
                // A straight edge stores its start as its control point, so every ShapeEdge
                // carries three valid points.
                if (!e.curved) {
                    edge.cx = e.from.x;
                    edge.cy = e.from.y;
                }
                fills_.edges.push_back(edge);
                for (uint16_t s : {left, right})
                    if (s)
                        extend(fills_.styleBoxes[s - 1u], e);
            }
            if (line > 0 && line <= lines_.size()) {
                auto& l = lines_[line - 1];
                // A subpath starts again whenever this edge doesn't continue from the last one;
                // keepDot first gives a lone previous move a tiny piece so it isn't replaced by
                // the new move.
                if (l.path.steps().empty() || !(l.end == e.from)) {
                    keepDot(l);
                    l.path.moveTo(e.from.x, e.from.y);
                }
                if (e.curved)
                    l.path.quadTo(e.control.x, e.control.y, e.to.x, e.to.y);
                else
                    l.path.lineTo(e.to.x, e.to.y);
                l.end = e.to;
            }
        }
        flush(*group);
    }

private:
    struct OpenLine {
        EdgePath path;
        Point end;
    };

    // Paths drop a piece of no length, and a move straight after a move
    // replaces it; a line of such pieces alone would vanish, where the
    // format draws a dot of its caps. It keeps a piece far below a pixel,
    // along the x axis.
    static void keepDot(OpenLine& l)
    {
        const auto& steps = l.path.steps();
        if (!steps.empty() && steps.back().kind == EdgePath::Step::Kind::Move)
            l.path.lineTo(steps.back().x + 1.0 / 64, steps.back().y);
    }

    static void extend(QRectF& box, const Edge& e)
    {
        // A quadratic lies within the triangle of its three points, so their extremes bound the
        // curve, if sometimes loosely.
        double x0 = std::min({e.from.x, e.to.x, e.curved ? e.control.x : e.to.x});
        double x1 = std::max({e.from.x, e.to.x, e.curved ? e.control.x : e.to.x});
        double y0 = std::min({e.from.y, e.to.y, e.curved ? e.control.y : e.to.y});
        double y1 = std::max({e.from.y, e.to.y, e.curved ? e.control.y : e.to.y});
        // A box that is still null (as start sets it, or one with no width and no height) is
        // replaced rather than united.
        if (box.isNull()) {
            box = QRectF(QPointF(x0, y0), QPointF(x1, y1));
            return;
        }
        box.setLeft(std::min(box.left(), x0));
        box.setTop(std::min(box.top(), y0));
        box.setRight(std::max(box.right(), x1));
        box.setBottom(std::max(box.bottom(), y1));
    }

    // Must run before a group's edges. It resets the per-group state, because style indices after
    // a new-styles change refer to the new group's lists.
    void start(const StyleGroup& group)
    {
        fills_ = ShapeLayer{};
        fills_.kind = ShapeLayer::Kind::Fill;
        fills_.fills.assign(group.fills.begin(), group.fills.end());
        fills_.styleBoxes.assign(group.fills.size(), QRectF());
        lines_.assign(group.lines.size(), {});
    }

    // Must run once per group, before start replaces fills_. The fill layer is added only if it
    // holds edges, and the stroke layers follow it in style order. Null style boxes add nothing to
    // the bounds.
    void flush(const StyleGroup& group)
    {
        for (const QRectF& box : fills_.styleBoxes)
            out_.bounds |= box;
        if (!fills_.edges.empty())
            out_.layers.push_back(std::move(fills_));
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].path.steps().empty())
                continue;
            keepDot(lines_[i]);
            ShapeLayer layer;
            layer.kind = ShapeLayer::Kind::Stroke;
            layer.lines = std::move(lines_[i].path);
            layer.line = group.lines[i];
            out_.bounds |= layer.lines.controlBounds();
            out_.layers.push_back(std::move(layer));
        }
    }

    ShapeGeometry& out_;
    ShapeLayer fills_;
    std::vector<OpenLine> lines_;
};

} // namespace

// Orients every edge bounding `style` so that the style lies on its right, the order joinContours
// chains in. An edge with the style on neither side is dropped.
EdgePath styleArea(const ShapeLayer& layer, uint16_t style)
{
    std::vector<Edge> edges;
    for (const ShapeEdge& s : layer.edges) {
        Edge e{{s.x0, s.y0}, {s.cx, s.cy}, {s.x1, s.y1}, s.curved};
        if (s.right == style)
            edges.push_back(e);
        else if (s.left == style)
            edges.push_back(e.reversed());
    }
    return joinContours(edges);
}

ShapeGeometry buildGeometry(const ShapeOutline& outline)
{
    ShapeGeometry geometry;
    GeometryBuilder(geometry).build(outline.records, outline.styleGroups);
    return geometry;
}

namespace {

// Walks an edge list keeping the pen's absolute position.
struct EdgeCursor {
    std::span<const ShapeRecord> records;
    size_t index = 0;
    double x = 0, y = 0;

    // Applies style changes (moves) up to the next edge.
    void skipStyleChanges()
    {
        while (index < records.size() && records[index].kind == ShapeRecord::Kind::StyleChange) {
            if (records[index].hasMove) {
                x = records[index].moveX;
                y = records[index].moveY;
            }
            ++index;
        }
    }
    // The next edge after any style changes, or null.
    const ShapeRecord* nextEdge()
    {
        skipStyleChanges();
        // Returns the edge and moves past it; the caller advances x and y to its end, since the
        // cursor doesn't track edge ends itself.
        return index < records.size() ? &records[index++] : nullptr;
    }
};

struct AbsoluteEdge {
    double cx, cy, ax, ay;
};

// A straight edge gets a control point at its midpoint so it can blend with a curve as a straight
// quadratic: (0,0) to (10,4) gets control (5,2).
AbsoluteEdge absolute(const ShapeRecord& r, double x, double y)
{
    if (r.kind == ShapeRecord::Kind::Curve)
        return {x + r.controlDx, y + r.controlDy, x + r.controlDx + r.anchorDx, y + r.controlDy + r.anchorDy};
    double ax = x + r.anchorDx, ay = y + r.anchorDy;
    return {(x + ax) / 2, (y + ay) / 2, ax, ay};
}

} // namespace

ShapeGeometry buildGeometry(const MorphShapeCharacter& morph, double t)
{
    // Blend the two outlines into one record list at this ratio. Positions are
    // blended absolutely and rounded, and edges emitted as differences of the
    // rounded points, so contours that close at both ends still close here.
    StyleGroup group;
    for (const auto& f : morph.fills)
        group.fills.push_back(lerp(f.start, f.end, t));
    for (const auto& l : morph.lines)
        group.lines.push_back(lerp(l.start, l.end, t));

    std::vector<ShapeRecord> blended;
    // With only one style group, a new-styles flag would point at nothing, so it is cleared on
    // every copied style change.
    blended.reserve(morph.startRecords.size());
    EdgeCursor endCursor{morph.endRecords};
    double sx = 0, sy = 0;
    int32_t px = 0, py = 0;
    // Rounds the blend to whole twips: a=10, b=30 at t=0.25 gives 15.
    auto mix = [t](double a, double b) { return int32_t(std::lround(a + (b - a) * t)); };
    for (const ShapeRecord& r : morph.startRecords) {
        if (r.kind == ShapeRecord::Kind::StyleChange) {
            ShapeRecord change = r;
            change.hasNewStyles = false;
            // On a move, the end list's style changes up to its next edge are applied, so the end
            // pen comes from that list's own move.
            if (r.hasMove) {
                sx = r.moveX;
                sy = r.moveY;
                // the end outline moves at the same place in its own list
                endCursor.skipStyleChanges();
                change.moveX = px = mix(sx, endCursor.x);
                change.moveY = py = mix(sy, endCursor.y);
            }
            blended.push_back(change);
            continue;
        }
        const ShapeRecord* e = endCursor.nextEdge();
        // If the end list runs out of edges, the remaining start records are dropped.
        if (!e)
            break;
        AbsoluteEdge a = absolute(r, sx, sy);
        AbsoluteEdge b = absolute(*e, endCursor.x, endCursor.y);
        ShapeRecord out;
        int32_t ax = mix(a.ax, b.ax), ay = mix(a.ay, b.ay);
        // The result stays straight only when both edges are straight; otherwise the straight side
        // blends through its midpoint control.
        if (r.kind == ShapeRecord::Kind::Line && e->kind == ShapeRecord::Kind::Line) {
            out.kind = ShapeRecord::Kind::Line;
            // Deltas are taken from the previous rounded point, so the emitted edges add up
            // exactly to the rounded anchors and a contour closed at both ratios stays closed.
            out.anchorDx = ax - px;
            out.anchorDy = ay - py;
        } else {
            out.kind = ShapeRecord::Kind::Curve;
            int32_t cx = mix(a.cx, b.cx), cy = mix(a.cy, b.cy);
            out.controlDx = cx - px;
            out.controlDy = cy - py;
            out.anchorDx = ax - cx;
            out.anchorDy = ay - cy;
        }
        blended.push_back(out);
        px = ax;
        py = ay;
        // Both pens advance by unrounded absolute positions, so rounding doesn't build up across
        // edges.
        sx = a.ax;
        sy = a.ay;
        endCursor.x = b.ax;
        endCursor.y = b.ay;
    }
    ShapeGeometry geometry;
    GeometryBuilder(geometry).build(blended, std::span(&group, 1));
    return geometry;
}

} // namespace quirven::movie
