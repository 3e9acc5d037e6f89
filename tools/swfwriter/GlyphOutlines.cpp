/*
 * Turns characters of a Qt font into glyph shapes for a font embedded in the movie, and lays out
 * text runs against it. embedGlyphs draws each distinct character at 1024 pixels, converts the
 * painter path with outlineOf and records the advance. layoutText then looks characters up with
 * indexOf and scales the advances to the run's height.
 */
#include "swfwriter/GlyphOutlines.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>

namespace quirven::swfwriter {

int EmbeddedFont::indexOf(char16_t code) const
{
    // A linear search. embedGlyphs skips repeats, so codes holds each character once and the first
    // match is the only one.
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return int(i);
    return -1;
}

ShapeBuilder outlineOf(const QPainterPath& path)
{
    ShapeBuilder s;
    s.style(0, 1, 0);
    auto px = [](double v) { return int32_t(std::lround(v)); };
    // Curve elements carry no start point, so the last point reached is kept for the next curve.
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            s.moveTo(px(e.x), px(e.y));
            last = e;
        } else if (e.isLineTo()) {
            s.lineTo(px(e.x), px(e.y));
            last = e;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // The format has quadratic curves only: split the cubic in two
            // and give each half one control point.
            QPointF p0 = last, c1 = e, c2 = path.elementAt(i + 1), p3 = path.elementAt(i + 2);
            QPointF m01 = (p0 + c1) / 2, m12 = (c1 + c2) / 2, m23 = (c2 + p3) / 2;
            QPointF a = (m01 + m12) / 2, b = (m12 + m23) / 2, mid = (a + b) / 2;
            auto quad = [&](QPointF q0, QPointF q1, QPointF q2, QPointF q3) {
                // Approximates each cubic half by one quadratic. For example, q0 (0,0), q1 (0,4),
                // q2 (4,4) and q3 (4,0) give the control point (2,6).
                QPointF control = (3 * (q1 + q2) - (q0 + q3)) / 4;
                s.curveTo(px(control.x()), px(control.y()), px(q3.x()), px(q3.y()));
            };
            quad(p0, m01, a, mid);
            quad(mid, b, m23, p3);
            last = p3;
            // Skips the two data elements just used as c2 and p3.
            i += 2;
        }
    }
    return s;
}

EmbeddedFont embedGlyphs(const QString& characters, const QFont& face)
{
    EmbeddedFont font;
    QFont f(face);
    f.setPixelSize(1024);
    QFontMetricsF metrics(f);
    for (QChar ch : characters) {
        if (font.indexOf(ch.unicode()) >= 0)
            continue;
        QPainterPath path;
        path.addText(0, 0, f, QString(ch));
        GlyphSpec g;
        g.code = ch.unicode();
        g.outline = outlineOf(path);
        g.advance = int16_t(std::lround(metrics.horizontalAdvance(ch)));
        font.glyphs.push_back(std::move(g));
        font.codes.push_back(ch.unicode());
    }
    return font;
}

std::vector<TextGlyph> layoutText(const QString& text, const EmbeddedFont& font, uint16_t height, int32_t* width)
{
    std::vector<TextGlyph> out;
    int32_t total = 0;
    for (QChar ch : text) {
        int index = font.indexOf(ch.unicode());
        if (index < 0)
            continue;
        // Advances are stored for the 1024 em, so an advance of 600 at height 900 becomes 527.
        // Characters not in the font are dropped and add no width.
        int32_t advance = int32_t(std::lround(font.glyphs[size_t(index)].advance * double(height) / 1024.0));
        out.push_back({uint32_t(index), advance});
        total += advance;
    }
    if (width)
        *width = total;
    return out;
}

} // namespace quirven::swfwriter
