/*
 * Builds small SWF movies in memory with the swfwriter library, each on an 8000 x 6000 twip stage,
 * and returns the writer's bytes. Each function defines its characters first (shapes, morph
 * shapes, lossless bitmaps, and sprites whose bodies are filled TagStreams closed with end()),
 * then places them frame by frame and calls showFrame once per frame. The helper placed turns
 * frame 0 into a placement naming a character and later frames into moves at the same depth, so
 * callers that want a move to name another character set characterId after calling it.
 */
#include "movie/KeptPixelMovies.h"

#include "swfwriter/SwfWriter.h"

#include <cmath>

namespace quirven::testing {

namespace sw = swfwriter;

namespace {

constexpr int32_t stageWidth = 8000, stageHeight = 6000;

// On frame 0, characterId is id and move is false, so the character is put in at the depth. On
// later frames, characterId is 0 and move is true, so the character already at that depth takes
// the new matrix. hasMatrix is set every time, so every frame writes the matrix again.
sw::Placement placed(uint16_t depth, uint16_t id, int frame, sw::Transform m)
{
    sw::Placement p;
    p.depth = depth;
    p.characterId = frame == 0 ? id : 0;
    p.move = frame > 0;
    p.hasMatrix = true;
    p.matrix = m;
    return p;
}

// 16 x 16 pixels: alpha rising to the right, red falling downwards.
std::vector<uint32_t> rampPixels(bool withAlpha)
{
    // Row-major order: the entry for pixel (x, y) is at y * 16 + x. Worked ends: alpha runs from
    // 30 at x = 0 to 240 at x = 15, red from 255 at y = 0 to 75 at y = 15, green from 0 to 240,
    // and blue stays at 128.
    std::vector<uint32_t> argb;
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 16; ++x) {
            uint32_t a = withAlpha ? 30 + x * 14 : 255;
            argb.push_back(a << 24 | (255 - y * 12) << 16 | (x * 16) << 8 | 128);
        }
    return argb;
}

// A circle about the origin, filled with the first fill and outlined with
// the first line when there is one.
sw::ShapeBuilder disc(int32_t radius, std::vector<sw::FillSpec> fills, std::vector<sw::LineSpec> lines = {})
{
    // The third style argument is 1 only when a line spec was passed, and 0 otherwise.
    const bool outlined = !lines.empty();
    sw::ShapeBuilder s;
    s.fills(std::move(fills)).lines(std::move(lines)).style(0, 1, outlined ? 1 : 0);
    // Four quadratic curves whose control points are the corners of the square of side 2 * radius;
    // the path starts and ends at (radius, 0), so the outline is closed.
    s.moveTo(radius, 0)
        .curveTo(radius, radius, 0, radius)
        .curveTo(-radius, radius, -radius, 0)
        .curveTo(-radius, -radius, 0, -radius)
        .curveTo(radius, -radius, radius, 0);
    return s;
}

sw::ShapeBuilder box(int32_t width, int32_t height, std::vector<sw::FillSpec> fills, std::vector<sw::LineSpec> lines = {})
{
    const bool outlined = !lines.empty();
    sw::ShapeBuilder s;
    s.fills(std::move(fills)).lines(std::move(lines)).style(0, 1, outlined ? 1 : 0).rectangle(0, 0, width, height);
    return s;
}

// A radial gradient about (x, y) of about a thousand twips' radius.
sw::FillSpec radialFill(sw::Color inner, sw::Color outer, int32_t x = 0, int32_t y = 0)
{
    // The gradient square of the SWF format spans 32768 units, so a scale of 0.06 gives a radius
    // of about 16384 * 0.06 = 983 twips.
    return sw::FillSpec::gradient(sw::FillSpec::Kind::Radial, {0.06, 0, 0, 0.06, x, y}, {{0, inner}, {255, outer}});
}

} // namespace

std::vector<uint8_t> changingMovie()
{
    sw::SwfWriter w(stageWidth, stageHeight, 12);
    w.background({250, 250, 245});
    // A scale of 0.05 gives a radius of about 819 twips, just past the disc's 800.
    const sw::FillSpec radial = sw::FillSpec::gradient(sw::FillSpec::Kind::Radial, {0.05, 0, 0, 0.05, 0, 0},
                                                       {{0, {255, 220, 0}}, {255, {30, 0, 160}}});
    w.defineShape(1, disc(800, {radial}, {{40, {10, 10, 10}}}));
    sw::ShapeBuilder from, to;
    from.style(0, 1, 0).rectangle(0, 0, 1000, 600);
    to.style(0, 1, 0).rectangle(200, -300, 500, 1400);
    // The morph's single fill goes from opaque red at the start to half-transparent blue at the
    // end.
    w.defineMorphShape(2, from, to, {{{200, 0, 0, 255}, {0, 0, 220, 128}}});
    for (int frame = 0; frame < changingFrames; ++frame) {
        sw::Placement tinted = placed(1, 1, frame, sw::Transform::translate(1000, 1000));
        tinted.hasColorTransform = true;
        // The tint repeats every 12 frames. multR falls from 256 (a factor of 1 in 8.8 fixed
        // point) to 36 at frame 11, while addB rises from 0 to 165.
        tinted.colorTransform.multR = int16_t(256 - frame % 12 * 20);
        tinted.colorTransform.addB = int16_t(frame % 12 * 15);
        w.place(tinted);
        // Depth 2 is placed once and never moved, so it stays an untinted copy to compare with
        // depth 1.
        if (frame == 0)
            w.place(placed(2, 1, frame, sw::Transform::translate(3000, 1000)));
        sw::Placement morph = placed(3, 2, frame, sw::Transform::translate(5000, 500));
        // The two morphs run in opposite directions. At frame 139, depth 3 reaches ratio 55600 and
        // depth 6 reaches 9935, both inside 0..65535.
        morph.ratio = frame * 400;
        w.place(morph);
        morph = placed(6, 2, frame, sw::Transform::translate(5500, 3000));
        morph.ratio = 65535 - frame * 400;
        w.place(morph);
        // Steps of 7 and 13 twips are less than one 20-twip pixel, so the shape moves by fractions
        // of a pixel. It jumps back every 30 frames.
        w.place(placed(4, 1, frame, sw::Transform::translate(1000 + frame % 30 * 7, 3500 + frame % 30 * 13)));
        // The scale grows from 0.5 to 0.5 + 11 * 0.07 = 1.27, then starts again.
        double grow = 0.5 + frame % 12 * 0.07;
        w.place(placed(5, 1, frame, {grow, 0, 0, grow, 4000, 4000}));
        w.showFrame();
    }
    return w.bytes();
}

std::vector<uint8_t> tintedBitmapsMovie()
{
    sw::SwfWriter w(stageWidth, stageHeight, 12, 7);
    w.background({255, 255, 255});
    w.defineLossless(1, 16, 16, rampPixels(true), true);
    w.defineLossless(2, 16, 16, rampPixels(false), false);
    // Scaling the 16-pixel bitmap by 100 gives 1600 twips, the size of the box, so one copy of the
    // bitmap fills it.
    w.defineShape(3, box(1600, 1600, {sw::FillSpec::bitmap(1, {100, 0, 0, 100, 0, 0})}), 1);
    // The matrix scales by sqrt(24² + 18²) = 30 and turns the bitmap. Each tile is then 480 twips
    // across, so the repeating fill shows several turned tiles in the 2400 x 1400 box.
    w.defineShape(4, box(2400, 1400,
                         {sw::FillSpec::bitmap(2, {24, 18, -18, 24, 0, 0}, sw::FillSpec::Kind::RepeatingBitmap)}));
    for (int frame = 0; frame < keptPixelFrames; ++frame) {
        sw::Placement added = placed(1, 3, frame, sw::Transform::translate(600, 600));
        added.hasColorTransform = true;
        // addR crosses zero: it is 80 at frame 0 and -70 at frame 10. multA falls from 256 to 136.
        added.colorTransform.addR = int16_t(80 - frame * 15);
        added.colorTransform.addG = 80;
        added.colorTransform.multA = int16_t(256 - frame * 12);
        w.place(added);
        // The same bitmap shape without a colour transform, scaled unevenly and moved by a few
        // twips each frame.
        w.place(placed(2, 3, frame, {1.3, 0, 0, 0.8, 3000 + frame * 7, 700 + frame * 3}));
        sw::Placement multiplied = placed(3, 4, frame, sw::Transform::translate(800, 3200));
        multiplied.hasColorTransform = true;
        // multG rises from 0 to 250 while addB falls to -100, so green is multiplied and blue
        // pushed below zero.
        multiplied.colorTransform.multG = int16_t(frame * 25);
        multiplied.colorTransform.addB = int16_t(-frame * 10);
        w.place(multiplied);
        w.showFrame();
    }
    return w.bytes();
}

std::vector<uint8_t> gradientMorphsMovie()
{
    sw::SwfWriter w(stageWidth, stageHeight);
    w.background({240, 240, 250});
    sw::ShapeBuilder from, to;
    from.style(0, 1, 0).rectangle(0, 0, 2000, 1200);
    to.style(0, 1, 0).moveTo(400, -600).lineTo(2600, 200).lineTo(1800, 2000).lineTo(-200, 1400).lineTo(400, -600);
    // Both gradients have three stops, paired stop by stop through the morph. The middle stops are
    // partly transparent. The end matrix turns the gradient a quarter turn, and its ratios move
    // inward.
    const sw::FillSpec start = sw::FillSpec::gradient(sw::FillSpec::Kind::Linear, {0.08, 0, 0, 0.08, 1000, 600},
                                                      {{0, {255, 0, 0}}, {128, {255, 255, 0, 200}}, {255, {0, 0, 255}}});
    const sw::FillSpec end = sw::FillSpec::gradient(sw::FillSpec::Kind::Linear, {0, 0.1, -0.1, 0, 1200, 700},
                                                    {{40, {0, 160, 0}}, {100, {0, 0, 0, 90}}, {220, {255, 255, 255}}});
    w.defineMorphShape(1, from, to, {{start, end}});
    sw::ShapeBuilder small = disc(900, {}), large = disc(1300, {});
    w.defineMorphShape(2, small, large, {{radialFill({255, 255, 255}, {200, 0, 100}),
                                          radialFill({0, 0, 0}, {40, 200, 255, 128})}});
    for (int frame = 0; frame < keptPixelFrames; ++frame) {
        sw::Placement walking = placed(1, 1, frame, sw::Transform::translate(800, 800));
        // Integer division spreads the ratio over the frames: frame 0 gives 0, frame 5 gives
        // 32767, and frame 10 gives 65535.
        walking.ratio = frame * 65535 / (keptPixelFrames - 1);
        w.place(walking);
        if (frame == 0) {
            sw::Placement atEnd = placed(2, 2, frame, sw::Transform::translate(5500, 2500));
            atEnd.ratio = 65535;
            w.place(atEnd);
        }
        sw::Placement tinted = placed(3, 1, frame, {0.7, 0.2, -0.2, 0.7, 1000, 3600});
        // This second instance of morph 1 walks backwards from 65535 to 15535 at frame 10, under a
        // turned, scaled matrix and a red multiplier falling to 56.
        tinted.ratio = 65535 - frame * 5000;
        tinted.hasColorTransform = true;
        tinted.colorTransform.multR = int16_t(256 - frame * 20);
        w.place(tinted);
        w.showFrame();
    }
    return w.bytes();
}

std::vector<uint8_t> clipsMovie()
{
    sw::SwfWriter w(stageWidth, stageHeight);
    w.background({255, 250, 240});
    w.defineShape(1, disc(1100, {sw::FillSpec::solid({0, 0, 0})}));
    // Outlined, so that a fill and an outline overlap at the soft clip edge.
    w.defineShape(2, box(3000, 2400, {radialFill({255, 240, 0}, {0, 90, 40}, 1500, 1200)}, {{60, {20, 20, 20}}}));
    w.defineShape(3, box(1500, 1000, {sw::FillSpec::solid({30, 60, 220, 160})}));
    // The mask sprite holds the black disc scaled by 0.8, a radius of 880 twips.
    sw::TagStream maskBody;
    maskBody.place(placed(1, 1, 0, {0.8, 0, 0, 0.8, 0, 0}));
    maskBody.showFrame();
    maskBody.end();
    w.defineSprite(10, maskBody, 1);
    sw::TagStream maskedBody;
    // The offset puts the centre of the 3000 x 2400 box at the sprite's origin.
    maskedBody.place(placed(1, 2, 0, sw::Transform::translate(-1500, -1200)));
    maskedBody.place(placed(2, 3, 0, sw::Transform::translate(-300, -200)));
    maskedBody.showFrame();
    maskedBody.end();
    w.defineSprite(11, maskedBody, 1);
    for (int frame = 0; frame < keptPixelFrames; ++frame) {
        // A clip depth of 3 clips only depths 2 and 3, the outlined gradient box and the tinted
        // blue box. Depth 4, placed once, is drawn unclipped. The clip moves 97 and 31 twips a
        // frame across them.
        sw::Placement clip = placed(1, 1, frame, sw::Transform::translate(1500 + frame * 97, 1500 + frame * 31));
        clip.clipDepth = 3;
        w.place(clip);
        if (frame == 0) {
            w.place(placed(2, 2, frame, sw::Transform::translate(200, 300)));
            w.place(placed(4, 3, frame, sw::Transform::translate(300, 3500)));
            w.place(placed(6, 11, frame, sw::Transform::translate(5600, 3600)));
        }
        sw::Placement under = placed(3, 3, frame, sw::Transform::translate(1200, 1200));
        under.hasColorTransform = true;
        under.colorTransform.addR = int16_t(frame * 20);
        w.place(under);
        // clipDepth and the name are set on frame 0 only, when the mask sprite is placed. Later
        // frames only move it by 13 twips each, and it keeps clipping sprite 11 at depth 6.
        sw::Placement mask = placed(5, 10, frame, sw::Transform::translate(5200 + frame * 13, 3800));
        if (frame == 0) {
            mask.clipDepth = 6;
            mask.name = "mask";
        }
        w.place(mask);
        w.showFrame();
    }
    return w.bytes();
}

std::vector<uint8_t> multiplyMovie()
{
    sw::SwfWriter w(stageWidth, stageHeight);
    w.background({250, 250, 250});
    w.defineLossless(1, 16, 16, rampPixels(true), true);
    w.defineLossless(2, 16, 16, rampPixels(false), false);
    w.defineShape(3, box(1600, 1600, {sw::FillSpec::bitmap(1, {100, 0, 0, 100, 0, 0})}));
    w.defineShape(4, box(2400, 1800,
                         {sw::FillSpec::bitmap(2, {30, 10, -10, 30, 0, 0}, sw::FillSpec::Kind::RepeatingBitmap)}));
    w.defineShape(5, box(7000, 5000, {radialFill({255, 255, 200}, {60, 120, 200}, 3500, 2500)}));
    // 3 is the SWF blend mode number for multiply.
    const uint8_t multiply = 3;
    sw::TagStream body;
    // Inside the sprite, the alpha bitmap box is multiplied onto the repeating bitmap box. The
    // whole sprite is then multiplied onto the radial background at depth 1.
    body.place(placed(1, 4, 0, sw::Transform::translate(0, 0)));
    sw::Placement inner = placed(2, 3, 0, sw::Transform::translate(600, 400));
    inner.blendMode = multiply;
    body.place(inner);
    body.showFrame();
    body.end();
    w.defineSprite(10, body, 1);
    for (int frame = 0; frame < keptPixelFrames; ++frame) {
        if (frame == 0)
            w.place(placed(1, 5, frame, sw::Transform::translate(500, 500)));
        sw::Placement blended = placed(2, 10, frame, sw::Transform::translate(1000 + frame * 11, 1200 + frame * 17));
        blended.blendMode = multiply;
        w.place(blended);
        sw::Placement tinted = placed(3, 3, frame, sw::Transform::translate(5000, 3000));
        tinted.blendMode = multiply;
        tinted.hasColorTransform = true;
        // multB falls from 256 to 56 at frame 10.
        tinted.colorTransform.multB = int16_t(256 - frame * 20);
        w.place(tinted);
        w.showFrame();
    }
    return w.bytes();
}

std::vector<uint8_t> replacedShapesMovie()
{
    sw::SwfWriter w(stageWidth, stageHeight, 12, 7);
    w.background({255, 255, 255});
    w.defineShape(1, disc(700, {sw::FillSpec::solid({220, 30, 30})}, {{40, {0, 0, 0}}}));
    w.defineShape(2, box(1400, 900, {radialFill({255, 255, 255}, {0, 100, 0}, 700, 450)}));
    sw::ShapeBuilder triangle;
    triangle.fills({sw::FillSpec::solid({40, 40, 200, 180})}).style(0, 1, 0).moveTo(0, 0).lineTo(1500, 200).lineTo(600, 1300).lineTo(0, 0);
    w.defineShape(3, triangle);
    sw::TagStream body;
    body.place(placed(1, 2, 0, sw::Transform::translate(0, 0)));
    body.showFrame();
    body.end();
    w.defineSprite(4, body, 1);
    // On frame 0 depth 1 gets shape 1 through placed. After that, frame % 3 picks shape 2, 3, 1,
    // 2, and so on, so each move names a different shape from the frame before.
    const uint16_t shapes[] = {1, 2, 3};
    for (int frame = 0; frame < keptPixelFrames; ++frame) {
        sw::Placement swapped = placed(1, 1, frame, sw::Transform::translate(1000 + frame * 9, 1000));
        if (frame > 0)
            swapped.characterId = shapes[frame % 3];
        w.place(swapped);
        // The players of the era keep a sprite where a move names a shape.
        sw::Placement kept = placed(2, 4, frame, sw::Transform::translate(4500, 1000 + frame * 11));
        if (frame > 0)
            kept.characterId = 1;
        w.place(kept);
        w.showFrame();
    }
    return w.bytes();
}

std::vector<uint8_t> scaledStrokesMovie()
{
    sw::SwfWriter w(stageWidth, stageHeight);
    w.background({245, 245, 235});
    w.defineShape(1, box(1000, 600, {sw::FillSpec::solid({250, 200, 60})}, {{60, {90, 30, 0}}}), 4);
    // This line keeps its 40-twip width under both horizontal and vertical scaling.
    sw::LineSpec fixed{40, {0, 0, 160}};
    fixed.noHScale = fixed.noVScale = true;
    w.defineShape(2, disc(500, {}, {fixed}), 4);
    sw::ShapeBuilder hairline;
    // A one-twip line over a radial fill.
    hairline.fills({radialFill({255, 255, 255}, {120, 0, 160})})
        .lines({{1, {0, 0, 0}}})
        .style(0, 1, 1)
        .moveTo(0, 0)
        .lineTo(1200, 300)
        .lineTo(500, 1100)
        .lineTo(0, 0);
    w.defineShape(3, hairline, 4);
    // A semi-transparent line that keeps its width only under vertical scaling. The zigzag uses
    // style(0, 0, 1), so it has the line but no fill.
    sw::LineSpec wide{100, {0, 120, 60, 200}};
    wide.noVScale = true;
    sw::ShapeBuilder zigzag;
    zigzag.lines({wide}).style(0, 0, 1).moveTo(0, 0).lineTo(300, 400).lineTo(600, 0).lineTo(900, 400).curveTo(1200, 800, 1500, 0);
    w.defineShape(4, zigzag, 4);
    for (int frame = 0; frame < keptPixelFrames; ++frame) {
        const double f = frame;
        // The x scale grows from 2.5 to 3.5 while y stays at 0.6, so the 60-twip outline is
        // stretched unevenly.
        w.place(placed(1, 1, frame, {2.5 + 0.1 * f, 0, 0, 0.6, 300, 300}));
        // The disc turns 0.15 radians a frame while scaled 1.5 along x and 0.7 along y.
        const double turn = 0.15 * f, c = std::cos(turn), s = std::sin(turn);
        w.place(placed(2, 2, frame, {c * 1.5, s * 1.5, -s * 0.7, c * 0.7, 5000, 1200}));
        // The skew term grows by 0.02 a frame.
        w.place(placed(3, 3, frame, {1, 0.4, 0.3 + 0.02 * f, 1.2, 600, 2400}));
        // The x scale rises from 0.5 to 2.5 under a y scale of 3, which the zigzag's line does not
        // follow.
        w.place(placed(4, 4, frame, {0.5 + 0.2 * f, 0, 0, 3, 3600 + frame * 5, 3000}));
        w.showFrame();
    }
    return w.bytes();
}

} // namespace quirven::testing
