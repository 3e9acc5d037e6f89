/*
 * Builds the sample movies in memory with SwfWriter: page scenes that share one animated-title
 * layout, plus a title strip and a cover logo with layouts of their own. Each builder first
 * defines its characters (the caption as embedded-font text, gradient discs, a bar). It then
 * places or moves them frame by frame and passes the frame count to bytes at the end.
 * sampleMovieNames and sampleMovie both read pageScenes, so a row added there is listed and built
 * alike.
 */
#include "swfwriter/SampleScenes.h"

#include "swfwriter/GlyphOutlines.h"

#include <cmath>

namespace quirven::swfwriter {

namespace {

struct Scene {
    const char* file;
    const char* caption;
    Color background;
    Color accent;
};

// Each row is one page movie: file name, caption in UTF-8, backdrop colour, and the accent used
// for the pulses and underline.
const Scene pageScenes[] = {
    {"PRESENTACION1.swf", "Presentación", {18, 44, 86}, {255, 196, 40}},
    {"PRESENTACION2.swf", "Bienvenida a QUIRVEN", {22, 60, 70}, {120, 220, 180}},
    {"PROGRAMA1.swf", "Programa del evento", {60, 30, 70}, {250, 150, 60}},
    {"PROGRAMA2.swf", "Programa: conferencias", {40, 40, 90}, {120, 200, 255}},
    {"PROGRAMA3.swf", "Programa: talleres", {30, 70, 50}, {230, 230, 120}},
    {"QUIRVEN.swf", "QUIRVEN", {12, 36, 60}, {90, 200, 250}},
    {"PATROCINADORES.swf", "Patrocinadores", {70, 40, 30}, {250, 210, 120}},
    {"DIRZELT.swf", "Directorio", {30, 50, 80}, {180, 220, 255}},
    {"DIRFAC.swf", "Directorio de facultades", {50, 50, 50}, {255, 170, 90}},
    {"DIR_COMISION2.swf", "Comisión organizadora", {40, 60, 40}, {200, 255, 160}},
    {"CREDITOS.swf", "Créditos", {20, 20, 30}, {240, 240, 240}},
};

// Fixed character ids. Each movie has its own writer, so the ids only need to be distinct within
// one movie; the logo's discs use ids 10 to 13 beside these.
constexpr uint16_t fontId = 1, textId = 2, discId = 3, pulseId = 4, barId = 5;

QFont captionFace()
{
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setBold(true);
    return face;
}

// A disc of radius r twips with a radial gradient, centred on the origin.
ShapeBuilder disc(int32_t r, Color inner, Color outer)
{
    ShapeBuilder s;
    // A radial gradient spans -16384 to 16384 twips in its own space, so scaling by r/16384 puts
    // the outer stop at radius r.
    double scale = r / 16384.0;
    s.fills({FillSpec::gradient(FillSpec::Kind::Radial, {scale, 0, 0, scale, 0, 0}, {{0, inner}, {255, outer}})})
        .style(0, 1, 0)
        .moveTo(r, 0);
    for (int k = 1; k <= 8; ++k) {
        // Eight quadratic arcs of 45 degrees each. Every control point sits at the mid-angle,
        // r/cos(22.5°) from the centre, where the tangents at both ends meet; for r = 900 that is
        // about 974.
        double a = k * M_PI / 4, m = a - M_PI / 8, c = r / std::cos(M_PI / 8);
        s.curveTo(int32_t(c * std::cos(m)), int32_t(c * std::sin(m)), int32_t(r * std::cos(a)), int32_t(r * std::sin(a)));
    }
    return s;
}

// The caption as static text in an embedded font; returns its width.
int32_t defineCaption(SwfWriter& w, const QString& caption, uint16_t height, Color color)
{
    // Only the caption's own characters are embedded.
    EmbeddedFont font = embedGlyphs(caption, captionFace());
    w.defineFont2(fontId, "DejaVu Sans Bold", font.glyphs);
    int32_t width = 0;
    TextRun run;
    run.fontId = fontId;
    run.height = height;
    run.color = color;
    run.glyphs = layoutText(caption, font, height, &width);
    w.defineText(textId, 0, width, -height, height / 4, {run});
    return width;
}

// A sprite that breathes: a gradient disc scaling up and down, forever.
void definePulse(SwfWriter& w, Color accent)
{
    w.defineShape(discId, disc(900, accent, {accent.r, accent.g, accent.b, 0}));
    TagStream body;
    // Frame 0 places the disc at depth 1 and later frames move it. The scale rises from 1 to 1.25
    // at frame 6, falls to 0.75 at frame 18, and returns to 1 as the sprite loops its 24 frames.
    constexpr int frames = 24;
    for (int f = 0; f < frames; ++f) {
        double s = 1.0 + 0.25 * std::sin(f * 2 * M_PI / frames);
        Placement p;
        p.depth = 1;
        p.characterId = f == 0 ? discId : 0;
        p.move = f > 0;
        p.hasMatrix = true;
        p.matrix = {s, 0, 0, s, 0, 0};
        body.place(p);
        body.showFrame();
    }
    body.end();
    w.defineSprite(pulseId, body, frames);
}

std::vector<uint8_t> pageMovie(const Scene& scene)
{
    SwfWriter w(15000, 10500, 12);
    w.background(scene.background);
    const uint16_t height = 900;
    int32_t width = defineCaption(w, QString::fromUtf8(scene.caption), height, {255, 255, 255});
    definePulse(w, scene.accent);
    ShapeBuilder bar;
    bar.fills({FillSpec::solid(scene.accent)}).style(0, 1, 0).rectangle(0, 0, 1000, 120);
    w.defineShape(barId, bar);

    constexpr int frames = 30;
    const int32_t finalX = (15000 - width) / 2;
    for (int f = 0; f < frames; ++f) {
        // t reaches 1 at frame 18. At frame 9, t = 0.5, ease = 0.75 and multA = 128, which is half
        // opacity. The text slides from x = -width, just off the left edge, to the centred finalX.
        double t = std::min(1.0, f / 18.0);
        double ease = 1 - (1 - t) * (1 - t);
        Placement text;
        text.depth = 10;
        text.characterId = f == 0 ? textId : 0;
        text.move = f > 0;
        text.hasMatrix = true;
        text.matrix = Transform::translate(int32_t(-width + (finalX + width) * ease), 2600);
        text.hasColorTransform = true;
        text.colorTransform.multA = int16_t(256 * t);
        w.place(text);
        Placement underline;
        underline.depth = 9;
        underline.characterId = f == 0 ? barId : 0;
        underline.move = f > 0;
        underline.hasMatrix = true;
        // The bar is 1000 twips wide, so width/1000 stretches it to the caption's width. At frame
        // 0 ease is 0, so the 0.01 floor applies.
        underline.matrix = {std::max(0.01, width / 1000.0 * ease), 0, 0, 1, finalX, 2900};
        w.place(underline);
        // The three pulses are placed once and never moved; each runs its own loop, at x 3500,
        // 7500 and 11500.
        if (f == 0) {
            for (int k = 0; k < 3; ++k) {
                Placement pulse;
                pulse.depth = uint16_t(2 + k);
                pulse.characterId = pulseId;
                pulse.hasMatrix = true;
                pulse.matrix = Transform::translate(3500 + 4000 * k, 7000 - 800 * (k % 2));
                w.place(pulse);
            }
        }
        w.showFrame();
    }
    return w.bytes(true, frames);
}

std::vector<uint8_t> titleMovie()
{
    SwfWriter w(7800, 1200, 12);
    w.background({255, 255, 255});
    const uint16_t height = 640;
    int32_t width = defineCaption(w, QString::fromUtf8("Ejes temáticos"), height, {20, 60, 120});
    ShapeBuilder bar;
    bar.fills({FillSpec::solid({230, 140, 30})}).style(0, 1, 0).rectangle(0, 0, 1000, 80);
    w.defineShape(barId, bar);
    constexpr int frames = 24;
    for (int f = 0; f < frames; ++f) {
        double t = std::min(1.0, f / 12.0);
        Placement text;
        text.depth = 2;
        text.characterId = f == 0 ? textId : 0;
        text.move = f > 0;
        text.hasMatrix = true;
        // The text drifts left from x 500 to 300 while it fades in over 12 frames.
        text.matrix = Transform::translate(int32_t(300 + 200 * (1 - t)), 760);
        text.hasColorTransform = true;
        text.colorTransform.multA = int16_t(256 * t);
        w.place(text);
        Placement underline;
        underline.depth = 1;
        underline.characterId = f == 0 ? barId : 0;
        underline.move = f > 0;
        underline.hasMatrix = true;
        // sweep goes between 0 and 1 once per 24 frames; the 0.01 floor covers frame 18, where
        // sweep is 0.
        double sweep = 0.5 + 0.5 * std::sin(f * 2 * M_PI / frames);
        underline.matrix = {std::max(0.01, width / 1000.0 * sweep), 0, 0, 1, 300, 900};
        w.place(underline);
        w.showFrame();
    }
    return w.bytes(true, frames);
}

// The cover's logo: discs gather and the name fades in, then it stops on its
// last frame. No backdrop of its own, so the cover shows through.
std::vector<uint8_t> logoMovie()
{
    SwfWriter w(9750, 9300, 12);
    w.background({255, 255, 255});
    const uint16_t height = 1500;
    int32_t width = defineCaption(w, QStringLiteral("QUIRVEN"), height, {16, 48, 96});
    const Color colors[] = {{30, 110, 200}, {40, 170, 120}, {240, 170, 30}, {200, 60, 60}};
    for (int k = 0; k < 4; ++k)
        w.defineShape(uint16_t(10 + k), disc(1300, colors[k], {colors[k].r, colors[k].g, colors[k].b, 40}));
    constexpr int frames = 30;
    for (int f = 0; f < frames; ++f) {
        double t = std::min(1.0, f / 24.0);
        double ease = 1 - (1 - t) * (1 - t) * (1 - t);
        for (int k = 0; k < 4; ++k) {
            // ease runs from 0 to 1 over 24 frames. Each disc starts 4300 twips out and turned 2.5
            // radians, and ends 1700 twips from (4875, 3800), a quarter turn from its neighbours.
            double angle = k * M_PI / 2 + (1 - ease) * 2.5;
            double radius = 1700 + (1 - ease) * 2600;
            Placement p;
            p.depth = uint16_t(1 + k);
            p.characterId = f == 0 ? uint16_t(10 + k) : 0;
            p.move = f > 0;
            p.hasMatrix = true;
            p.matrix = Transform::translate(int32_t(4875 + radius * std::cos(angle)),
                                            int32_t(3800 + radius * std::sin(angle)));
            w.place(p);
        }
        Placement text;
        text.depth = 10;
        text.characterId = f == 0 ? textId : 0;
        text.move = f > 0;
        text.hasMatrix = true;
        text.matrix = Transform::translate((9750 - width) / 2, 8300);
        text.hasColorTransform = true;
        // The name stays transparent until frame 10 and is opaque from frame 24 on.
        text.colorTransform.multA = int16_t(256 * std::clamp((f - 10) / 14.0, 0.0, 1.0));
        w.place(text);
        // The action bytes go on the last frame only, before its showFrame, so they belong to that
        // frame.
        if (f == frames - 1)
            w.actions({0x07});
        w.showFrame();
    }
    return w.bytes(true, frames);
}

} // namespace

std::vector<QString> sampleMovieNames()
{
    // These two names have builders of their own; the list order is the order in which the files
    // are written.
    std::vector<QString> names{QStringLiteral("portada_rollover2.swf"), QStringLiteral("TITULO_EJES_TEMATICOS.swf")};
    for (const Scene& s : pageScenes)
        names.push_back(QString::fromLatin1(s.file));
    return names;
}

std::vector<uint8_t> sampleMovie(const QString& fileName)
{
    if (fileName == QLatin1String("portada_rollover2.swf"))
        return logoMovie();
    if (fileName == QLatin1String("TITULO_EJES_TEMATICOS.swf"))
        return titleMovie();
    for (const Scene& s : pageScenes)
        if (fileName == QLatin1String(s.file))
            return pageMovie(s);
    return {};
}

} // namespace quirven::swfwriter
