// Scaling lines against the area the format's line geometry covers: each
// piece of the middle line swept to half the width on both sides, caps at
// the ends of an open line (round: a half disc; square: half the width
// more; none: cut square), and at each corner the style's join on the
// outer side (round: a disc; bevel: the triangle between the two pieces'
// corners; miter: up to where their outer edges meet, cut off square at
// the miter limit times the width from the middle). Every pixel's expected
// share comes from sampling that area, never from this renderer.
#include "MovieBytes.h"

#include "swfwriter/SwfWriter.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace quirven::movie;
using quirven::movie::test::firstFrame;
namespace sw = quirven::swfwriter;

namespace {

constexpr double twips = 20; // a stage pixel
constexpr uint8_t roundCap = 0, noCap = 1, squareCap = 2; // as stored
constexpr uint8_t roundJoin = 0, bevelJoin = 1, miterJoin = 2;

// A piece of the middle line, in the shape's twips: a line, or a curve
// through a control point.
struct Piece {
    int32_t x, y;
    bool curved = false;
    int32_t cx = 0, cy = 0;
};

struct LineCase {
    std::string name;
    int stageWidth, stageHeight; // pixels
    int32_t startX, startY;      // twips
    std::vector<Piece> pieces;
    uint16_t width; // twips
    uint8_t cap = roundCap, join = roundJoin;
    double miterLimit = 3;
    double scale = 1; // the placement's, about the shape's origin
    int32_t moveX = 0, moveY = 0; // twips
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}
double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}
double length(QPointF a)
{
    return std::sqrt(dot(a, a));
}

// Whether `p` lies in the convex polygon (either orientation).
bool inConvex(QPointF p, const std::vector<QPointF>& corners)
{
    bool anyLeft = false, anyRight = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        double side = cross(corners[(i + 1) % corners.size()] - corners[i], p - corners[i]);
        anyLeft = anyLeft || side > 1e-12;
        anyRight = anyRight || side < -1e-12;
    }
    return !(anyLeft && anyRight);
}

double distanceToPiece(QPointF p, QPointF a, QPointF b)
{
    QPointF d = b - a;
    double t = dot(d, d) > 0 ? std::clamp(dot(p - a, d) / dot(d, d), 0.0, 1.0) : 0.0;
    return length(p - (a + t * d));
}

// The area a line covers, in stage pixels.
class LineArea {
public:
    explicit LineArea(const LineCase& c) : c_(c), half_(c.width * c.scale / twips / 2)
    {
        auto onStage = [&](double x, double y) {
            return QPointF((x * c.scale + c.moveX) / twips, (y * c.scale + c.moveY) / twips);
        };
        middle_.push_back(onStage(c.startX, c.startY));
        QPointF at(c.startX, c.startY);
        for (const Piece& piece : c.pieces) {
            if (piece.curved) {
                // Finely enough that the chords lie within a hundredth of a pixel of these curves.
                constexpr int steps = 32;
                for (int k = 1; k <= steps; ++k) {
                    double t = double(k) / steps, s = 1 - t;
                    middle_.push_back(onStage(s * s * at.x() + 2 * s * t * piece.cx + t * t * piece.x,
                                              s * s * at.y() + 2 * s * t * piece.cy + t * t * piece.y));
                }
            } else {
                middle_.push_back(onStage(piece.x, piece.y));
            }
            at = QPointF(piece.x, piece.y);
        }
        // Pieces of no length leave no mark of their own.
        middle_.erase(std::unique(middle_.begin(), middle_.end()), middle_.end());
        closed_ = middle_.size() >= 3 && c.pieces.back().x == c.startX && c.pieces.back().y == c.startY;
        if (closed_)
            middle_.pop_back();
    }

    bool roundOnly() const { return c_.cap == roundCap && c_.join == roundJoin; }

    // From the middle line: the area of a round-capped, round-joined line
    // is what lies within half the width of it.
    double distance(QPointF p) const
    {
        double best = length(p - middle_[0]);
        const size_t n = middle_.size(), pieces = closed_ ? n : n - 1;
        for (size_t i = 0; i < pieces; ++i)
            best = std::min(best, distanceToPiece(p, middle_[i], middle_[(i + 1) % n]));
        return best;
    }

    bool covers(QPointF p) const
    {
        const size_t n = middle_.size();
        if (roundOnly() || n == 1)
            return n == 1 && c_.cap == squareCap ? std::max(std::abs(p.x() - middle_[0].x()), std::abs(p.y() - middle_[0].y())) <= half_
                                              : (c_.cap != noCap || n > 1) && distance(p) <= half_;
        const size_t pieces = closed_ ? n : n - 1;
        for (size_t i = 0; i < pieces; ++i) {
            QPointF a = middle_[i], b = middle_[(i + 1) % n];
            double len = length(b - a);
            QPointF d = (1 / len) * (b - a);
            double along = dot(p - a, d), across = cross(d, p - a);
            double from = !closed_ && i == 0 && c_.cap == squareCap ? -half_ : 0;
            double to = !closed_ && i + 1 == pieces && c_.cap == squareCap ? len + half_ : len;
            if (std::abs(across) <= half_ && along >= from && along <= to)
                return true;
        }
        if (!closed_ && c_.cap == roundCap
            && (length(p - middle_.front()) <= half_ || length(p - middle_.back()) <= half_))
            return true;
        for (size_t i = closed_ ? 0 : 1; i < (closed_ ? n : n - 1); ++i)
            if (inJoin(p, middle_[(i + n - 1) % n], middle_[i], middle_[(i + 1) % n]))
                return true;
        return false;
    }

private:
    bool inJoin(QPointF p, QPointF before, QPointF v, QPointF after) const
    {
        if (c_.join == roundJoin)
            return length(p - v) <= half_;
        QPointF d0 = (1 / length(v - before)) * (v - before), d1 = (1 / length(after - v)) * (after - v);
        // The outer side: away from the turn.
        double sign = cross(d0, d1) > 0 ? -1 : 1;
        QPointF o0 = v + sign * half_ * QPointF(-d0.y(), d0.x()), o1 = v + sign * half_ * QPointF(-d1.y(), d1.x());
        if (c_.join == bevelJoin)
            return inConvex(p, {v, o0, o1});
        double cosHalf = std::sqrt((1 + dot(d0, d1)) / 2), sinHalf = std::sqrt((1 - dot(d0, d1)) / 2);
        double reach = c_.miterLimit * 2 * half_;
        if (half_ / cosHalf <= reach) {
            QPointF tip = o0 + (half_ * sinHalf / cosHalf) * d0;
            return inConvex(p, {v, o0, tip, o1});
        }
        double along = (reach - half_ * cosHalf) / sinHalf;
        return inConvex(p, {v, o0, o0 + along * d0, o1 - along * d1, o1});
    }

    const LineCase& c_;
    const double half_;
    std::vector<QPointF> middle_;
    bool closed_ = false;
};

// The share of each stage pixel the line covers, sampled 16 x 16.
std::vector<double> expectedShares(const LineCase& c)
{
    const LineArea area(c);
    constexpr int samples = 16;
    std::vector<double> shares(size_t(c.stageWidth) * size_t(c.stageHeight), 0.0);
    for (int y = 0; y < c.stageHeight; ++y)
        for (int x = 0; x < c.stageWidth; ++x) {
            if (area.roundOnly()) {
                // Far from the edge a pixel is wholly in or out.
                double d = area.distance(QPointF(x + 0.5, y + 0.5)) - c.width * c.scale / twips / 2;
                if (std::abs(d) > 0.75) {
                    shares[size_t(y) * size_t(c.stageWidth) + size_t(x)] = d < 0;
                    continue;
                }
            }
            // A pixel whose coarse samples agree is taken as wholly in or
            // out: no part of these lines is thinner than a pixel.
            int coarse = 0;
            for (int j = 0; j < 5; ++j)
                for (int i = 0; i < 5; ++i)
                    coarse += area.covers(QPointF(x + i / 4.0, y + j / 4.0));
            if (coarse == 0 || coarse == 25) {
                shares[size_t(y) * size_t(c.stageWidth) + size_t(x)] = coarse / 25;
                continue;
            }
            int in = 0;
            for (int j = 0; j < samples; ++j)
                for (int i = 0; i < samples; ++i)
                    in += area.covers(QPointF(x + (i + 0.5) / samples, y + (j + 0.5) / samples));
            shares[size_t(y) * size_t(c.stageWidth) + size_t(x)] = double(in) / (samples * samples);
        }
    return shares;
}

QImage render(const LineCase& c)
{
    sw::SwfWriter w(int32_t(c.stageWidth * twips), int32_t(c.stageHeight * twips));
    w.background({255, 255, 255});
    sw::LineSpec line;
    line.width = c.width;
    line.startCap = line.endCap = c.cap;
    line.join = c.join;
    line.miterLimit = c.miterLimit;
    sw::ShapeBuilder s;
    s.lines({line}).style(0, 0, 1).moveTo(c.startX, c.startY);
    for (const Piece& piece : c.pieces)
        if (piece.curved)
            s.curveTo(piece.cx, piece.cy, piece.x, piece.y);
        else
            s.lineTo(piece.x, piece.y);
    w.defineShape(1, s, 4);
    sw::Placement p;
    p.characterId = 1;
    p.hasMatrix = true;
    p.matrix = {c.scale, 0, 0, c.scale, c.moveX, c.moveY};
    w.place(p);
    w.showFrame();
    return firstFrame(w.bytes());
}

// A circle of eight quadratic curves about 0, 0, its ends on whole twips.
std::vector<Piece> circle(double radius)
{
    std::vector<Piece> pieces;
    for (int k = 1; k <= 8; ++k) {
        double a = k * std::numbers::pi / 4, m = a - std::numbers::pi / 8, reach = radius / std::cos(std::numbers::pi / 8);
        pieces.push_back({int32_t(std::lround(radius * std::cos(a))), int32_t(std::lround(radius * std::sin(a))), true,
                          int32_t(std::lround(reach * std::cos(m))), int32_t(std::lround(reach * std::sin(m)))});
    }
    return pieces;
}

std::vector<LineCase> lineCases()
{
    // Lines 20 px wide (10 for the corners), black on white.
    const std::vector<Piece> across{{3000, 1000}};
    // A right angle: right, then up.
    const std::vector<Piece> corner{{2400, 1600}, {2400, 400}};
    // A sharp corner: right, then back left and up at 30 degrees to it.
    const std::vector<Piece> sharp{{3200, 1600}, {3200 - 1732, 1600 - 1000}};
    const std::vector<Piece> ring{{3200, 400}, {3200, 2000}, {800, 2000}, {800, 400}};
    return {
        {"RoundCaps", 200, 100, 1000, 1000, across, 400, roundCap},
        {"NoCaps", 200, 100, 1000, 1000, across, 400, noCap},
        {"SquareCaps", 200, 100, 1000, 1000, across, 400, squareCap},
        {"RoundJoin", 160, 120, 800, 1600, corner, 200, noCap, roundJoin},
        {"BevelJoin", 160, 120, 800, 1600, corner, 200, noCap, bevelJoin},
        {"MiterJoin", 160, 120, 800, 1600, corner, 200, noCap, miterJoin},
        {"SharpMiterWithinItsLimit", 200, 120, 800, 1600, sharp, 200, noCap, miterJoin, 3},
        {"SharpMiterCutAtItsLimit", 200, 120, 800, 1600, sharp, 200, noCap, miterJoin, 1.5},
        // Joined at its start corner like at the others; the hole untouched.
        {"ClosedRing", 200, 120, 800, 400, ring, 200, noCap, miterJoin},
        // A circle of 5 px drawn 20 times its size: its edges follow the
        // curves within a tenth of a pixel, with no facets.
        {"CurveScaledUp", 240, 240, 100, 0, circle(100), 10, roundCap, roundJoin, 3, 20, 2400, 2400},
        // A piece of no length within a line changes nothing; one alone is a dot.
        {"PieceOfNoLength", 160, 120, 800, 1600, {{2400, 1600}, {2400, 1600}, {2400, 400}}, 200, noCap, bevelJoin},
        {"Dot", 100, 100, 1000, 1000, {{1000, 1000}}, 400, roundCap},
    };
}

class LineOutlines : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineOutlines, CoverWhatTheLineGeometryCovers)
{
    const LineCase& c = GetParam();
    const QImage frame = render(c);
    ASSERT_EQ(frame.size(), QSize(c.stageWidth, c.stageHeight));
    const std::vector<double> shares = expectedShares(c);
    auto share = [&](int x, int y) {
        return x < 0 || y < 0 || x >= c.stageWidth || y >= c.stageHeight
            ? 0.0 : shares[size_t(y) * size_t(c.stageWidth) + size_t(x)];
    };
    // A tenth of a pixel for cutting curves into chords, and one sixteenth
    // for sampling the expected share.
    constexpr int tolerance = 42;
    int worst = 0, covered = 0;
    for (int y = 0; y < c.stageHeight; ++y)
        for (int x = 0; x < c.stageWidth; ++x) {
            const QRgb p = frame.pixel(x, y);
            const int expected = int(std::lround(255 * (1 - share(x, y))));
            const int off = std::abs(qRed(p) - expected);
            worst = std::max(worst, off);
            covered += share(x, y) > 0;
            EXPECT_LE(off, tolerance) << "pixel " << x << "," << y << " share " << share(x, y);
            EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
            // Pixels with their neighbours wholly out (or in) are untouched (or black).
            double least = 1, most = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i) {
                    least = std::min(least, share(x + i, y + j));
                    most = std::max(most, share(x + i, y + j));
                }
            if (most == 0) {
                EXPECT_EQ(p, qRgb(255, 255, 255)) << "touched at " << x << "," << y;
            }
            if (least == 1) {
                EXPECT_LE(qRed(p), 1) << "not covered at " << x << "," << y;
            }
        }
    EXPECT_GT(covered, 100) << "the line shows";
    RecordProperty("worst_difference", worst);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineOutlines, ::testing::ValuesIn(lineCases()),
                         [](const auto& named) { return named.param.name; });

} // namespace
