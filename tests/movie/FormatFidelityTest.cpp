// Movies that lean on corners of the format: JPEG alpha planes, gradients
// with no or unordered stops, spread modes, focal gradients, colour
// transforms on bitmaps, and placing onto an occupied depth. Each movie is
// written here and the colours expected at chosen pixels are worked out from
// the format's own rules (the ramp of 256 colours, the colour transform's
// sums and clamps, premultiplied blending over the background), never from
// this renderer's output. Tolerances allow the processor's rounding and,
// for JPEG, compare with the codec's decoded values.
#include "MovieBytes.h"

#include "movie/MovieRenderer.h"
#include "swfwriter/SwfWriter.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace quirven::movie;
using namespace quirven::movie::test;
namespace sw = quirven::swfwriter;

namespace {

constexpr int twips = 20; // a stage pixel

sw::Placement placed(uint16_t characterId, int32_t x = 0, int32_t y = 0)
{
    sw::Placement p;
    p.characterId = characterId;
    p.hasMatrix = true;
    p.matrix = sw::Transform::translate(x * twips, y * twips);
    return p;
}

struct Expected {
    int r, g, b;
};

// One pixel to look at and the colour the format gives it.
struct Probe {
    int x, y;
    Expected color;
    int tolerance = 2; // one level of SIMD rounding, one of table steps
};

struct FidelityCase {
    const char* name;
    std::function<std::vector<uint8_t>()> movie;
    uint32_t framesShown;
    std::function<std::vector<Probe>()> probes;
};

void PrintTo(const FidelityCase& c, std::ostream* os)
{
    *os << c.name;
}

QImage render(const std::vector<uint8_t>& bytes, uint32_t framesShown, bool antialias)
{
    auto result = read(bytes);
    EXPECT_TRUE(result.movie) << result.message;
    if (!result.movie)
        return {};
    MoviePlayer player(result.movie, false);
    player.showFrames(framesShown);
    MovieRenderer renderer(result.movie);
    if (antialias)
        return renderStage(player, renderer);
    QImage image = renderStage(player, renderer); // the stage's size and background
    image.fill(result.movie->background.toQColor());
    renderer.render(player, image, MovieRenderer::stageTransform(*result.movie), false);
    return image;
}

// The parameter's share of the way from `a` to `b`, per channel.
Expected mix(sw::Color a, sw::Color b, double t)
{
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

Expected opaque(sw::Color c)
{
    return {c.r, c.g, c.b};
}

// A premultiplied colour of alpha `a` over an opaque background.
Expected over(int r, int g, int b, int a, sw::Color background)
{
    auto ch = [a](int source, int under) { return int(std::lround(source + under * (255 - a) / 255.0)); };
    return {ch(r, background.r), ch(g, background.g), ch(b, background.b)};
}

// The ramp entry a gradient parameter picks, and the colour of that entry
// for a two-stop gradient from `a` (ratio 0) to `b` (ratio 255).
Expected rampColor(sw::Color a, sw::Color b, double t)
{
    return mix(a, b, std::lround(std::clamp(t, 0.0, 1.0) * 255) / 255.0);
}

// Where spread modes send a parameter outside 0..1, as the format defines
// them: pad holds the ends, reflect mirrors the ramp at each end, repeat
// starts it again.
double spread(uint8_t mode, double t)
{
    switch (mode) {
    case 1: {
        double m = std::fmod(std::abs(t), 2.0);
        return m > 1 ? 2 - m : m;
    }
    case 2: return t - std::floor(t);
    default: return std::clamp(t, 0.0, 1.0);
    }
}

// --- JPEG with an alpha plane -------------------------------------------------

constexpr int jpegWidth = 64, jpegHeight = 16;
const sw::Color jpegBackground{40, 200, 40};

// Alpha in blocks of eight columns, low in the middle, so that a codec's
// ringing at block edges stays out of the probed pixels' blocks.
int jpegAlpha(int x)
{
    static const int alphas[] = {255, 200, 140, 60, 60, 140, 200, 255};
    return alphas[x / 8];
}

// An even red-to-blue ramp in eight steps, stored multiplied by its alpha as
// the authoring tool stores it.
std::vector<uint8_t> jpegBytes()
{
    QImage image(jpegWidth, jpegHeight, QImage::Format_RGB32);
    for (int y = 0; y < jpegHeight; ++y)
        for (int x = 0; x < jpegWidth; ++x) {
            int block = x / 8, a = jpegAlpha(x);
            int r = 255 - block * 255 / 7, b = block * 255 / 7;
            image.setPixel(x, y, qRgb(r * a / 255, 0, b * a / 255));
        }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 100);
    return {data.begin(), data.end()};
}

std::vector<uint8_t> jpegAlphaMovie()
{
    sw::SwfWriter w(100 * twips, 40 * twips, 12, 7);
    w.background(jpegBackground);
    std::vector<uint8_t> alpha;
    for (int y = 0; y < jpegHeight; ++y)
        for (int x = 0; x < jpegWidth; ++x)
            alpha.push_back(uint8_t(jpegAlpha(x)));
    w.defineJpeg3(1, jpegBytes(), alpha);
    sw::ShapeBuilder s;
    s.fills({sw::FillSpec::bitmap(1, {twips, 0, 0, twips, 10 * twips, 10 * twips},
                                  sw::FillSpec::Kind::ClippedHardBitmap)})
        .style(0, 1, 0)
        .rectangle(10 * twips, 10 * twips, jpegWidth * twips, jpegHeight * twips);
    w.defineShape(2, s);
    w.place(placed(2));
    w.showFrame();
    return w.bytes();
}

std::vector<Probe> jpegAlphaProbes()
{
    // The colours the codec gives back for the stored JPEG, clamped to the
    // alpha as premultiplied colours must be, then blended over the page.
    std::vector<uint8_t> bytes = jpegBytes();
    QImage decoded = QImage::fromData(bytes.data(), int(bytes.size()), "JPG").convertToFormat(QImage::Format_RGB32);
    std::vector<Probe> probes;
    for (int block = 0; block < 8; ++block) {
        int x = block * 8 + 4, y = 8;
        QRgb c = decoded.pixel(x, y);
        int a = jpegAlpha(x);
        probes.push_back({10 + x, 10 + y,
                          over(std::min(qRed(c), a), std::min(qGreen(c), a), std::min(qBlue(c), a), a, jpegBackground)});
    }
    return probes;
}

// --- Gradients ----------------------------------------------------------------

const sw::Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255}, navy{0, 0, 128};

// A gradient square `side` pixels wide centred on (cx, cy), in twips.
sw::Transform gradientSquare(double side, double cx, double cy)
{
    double s = side * twips / 32768.0;
    return {s, 0, 0, s, int32_t(std::lround(cx * twips)), int32_t(std::lround(cy * twips))};
}

std::vector<uint8_t> gradientMovie(sw::FillSpec fill, int shapeVersion, int width, int height)
{
    sw::SwfWriter w(width * twips, height * twips);
    w.background({128, 128, 128});
    sw::ShapeBuilder s;
    s.fills({std::move(fill)}).style(0, 1, 0).rectangle(0, 0, width * twips, height * twips);
    w.defineShape(1, s, shapeVersion);
    w.place(placed(1));
    w.showFrame();
    return w.bytes();
}

sw::FillSpec gradientFill(sw::FillSpec::Kind kind, sw::Transform square, std::vector<sw::GradientStopSpec> stops,
                          uint8_t spreadMode = 0, double focal = 0)
{
    auto fill = sw::FillSpec::gradient(kind, square, std::move(stops));
    fill.spread = spreadMode;
    fill.focal = focal;
    return fill;
}

std::vector<uint8_t> emptyGradientMovie(sw::FillSpec::Kind kind, int shapeVersion)
{
    return gradientMovie(gradientFill(kind, gradientSquare(40, 20, 20), {}), shapeVersion, 40, 40);
}

// Stops stored 254, 0, 0: red, then blue and green both at ratio 0. Taken
// in their stored order, the ramp holds red up to entry 254 and reaches
// blue at its last entry; green, one record further on, never comes. The
// gradient square is 2550 pixels wide and ends at x = 100, so the last
// entry is ten pixels wide there, and reflecting brings red back after it.
std::vector<uint8_t> unorderedStopsMovie()
{
    return gradientMovie(gradientFill(sw::FillSpec::Kind::Linear, gradientSquare(2550, 100 - 1275, 10),
                                      {{254, red}, {0, blue}, {0, green}}, 1),
                         2, 200, 20);
}

std::vector<Probe> unorderedStopsProbes()
{
    return {{20, 10, opaque(red)}, {99, 10, opaque(blue)}, {100, 10, opaque(blue)}, {180, 10, opaque(red)}};
}

// A linear gradient 100 pixels wide centred on x = 100 over a 400 pixel
// strip: the strip reaches parameters -0.5 to 3.5.
std::vector<uint8_t> linearSpreadMovie(uint8_t mode)
{
    return gradientMovie(
        gradientFill(sw::FillSpec::Kind::Linear, gradientSquare(100, 100, 10), {{0, red}, {255, blue}}, mode), 4, 400, 20);
}

std::vector<Probe> linearSpreadProbes(uint8_t mode)
{
    std::vector<Probe> probes;
    for (int x : {10, 30, 120, 160, 174, 224, 262, 300, 337, 390}) {
        double t = (x + 0.5 - 100) / 100 + 0.5;
        probes.push_back({x, 10, rampColor(red, blue, spread(mode, t))});
    }
    return probes;
}

// A radial gradient of radius 30 centred on (50, 50) over a 100 pixel
// square: the corners lie at parameter 2.36.
std::vector<uint8_t> radialSpreadMovie(uint8_t mode)
{
    return gradientMovie(
        gradientFill(sw::FillSpec::Kind::Radial, gradientSquare(60, 50, 50), {{0, white}, {255, navy}}, mode), 4, 100, 100);
}

std::vector<Probe> radialSpreadProbes(uint8_t mode)
{
    std::vector<Probe> probes;
    for (auto [x, y] : {std::pair{50, 50}, {65, 50}, {50, 88}, {95, 52}, {3, 3}, {90, 10}, {20, 75}}) {
        double t = std::hypot(x + 0.5 - 50, y + 0.5 - 50) / 30;
        probes.push_back({x, y, rampColor(white, navy, spread(mode, t))});
    }
    return probes;
}

// A focal gradient of radius 80 centred on (100, 100), its focal point at
// `focal` radii along the x axis. On that axis the circle through a point
// at p (in radii) left of the focal point f has parameter (f - p) / (1 + f),
// right of it (p - f) / (1 - f). Past the circle the last colour pads out
// to the corners.
std::vector<uint8_t> focalMovie(double focal)
{
    return gradientMovie(
        gradientFill(sw::FillSpec::Kind::Focal, gradientSquare(160, 100, 100), {{0, white}, {255, navy}}, 0, focal), 4,
        200, 200);
}

std::vector<Probe> focalProbes(double focal)
{
    std::vector<Probe> probes;
    for (double p : {-0.9, -0.5, 0.0, 0.5, 0.74, 0.875, 0.95}) {
        int x = int(std::floor(100 + p * 80));
        double at = (x + 0.5 - 100) / 80;
        double t = at < focal ? (focal - at) / (1 + focal) : focal < 1 ? (at - focal) / (1 - focal) : 1.0;
        probes.push_back({x, 100, rampColor(white, navy, t), 3});
    }
    for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 199}, {199, 199}, {2, 100}, {197, 100}, {100, 195}, {190, 160}})
        probes.push_back({x, y, opaque(navy)});
    return probes;
}

// --- Colour transforms on a bitmap with alpha ---------------------------------

const sw::Color bitmapBackground{0, 0, 255};

struct StraightPixel {
    int r, g, b, a;
};
const StraightPixel bitmapPixels[] = {{0, 0, 0, 0}, {200, 100, 50, 64}, {200, 100, 50, 128}, {250, 240, 10, 255}};
const sw::ColorTransformValue bitmapTint = [] {
    sw::ColorTransformValue t;
    t.multG = 128;
    t.addR = 0x60;
    t.addA = 0x80;
    return t;
}();

std::vector<uint8_t> tintedBitmapMovie()
{
    sw::SwfWriter w(100 * twips, 40 * twips);
    w.background(bitmapBackground);
    std::vector<uint32_t> argb;
    for (const auto& p : bitmapPixels)
        argb.push_back(uint32_t(p.a) << 24 | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | uint32_t(p.b));
    w.defineLossless(1, 4, 1, argb, true);
    // Each bitmap pixel is a 20 pixel block.
    sw::ShapeBuilder s;
    s.fills({sw::FillSpec::bitmap(1, {20 * twips, 0, 0, 20 * twips, 0, 0}, sw::FillSpec::Kind::ClippedHardBitmap)})
        .style(0, 1, 0)
        .rectangle(0, 0, 80 * twips, 20 * twips);
    w.defineShape(2, s);
    sw::Placement tinted = placed(2, 10, 10);
    tinted.hasColorTransform = true;
    tinted.colorTransform = bitmapTint;
    w.place(tinted);
    w.showFrame();
    return w.bytes();
}

std::vector<Probe> tintedBitmapProbes()
{
    // The stored colours are premultiplied; the transform works on the
    // colour itself: each channel times its multiplier over 256, plus its
    // addition, clamped to 0..255, alpha included.
    std::vector<Probe> probes;
    int block = 0;
    for (const auto& p : bitmapPixels) {
        int a = p.a;
        auto stored = [a](int c) { return c * a / 255; };
        auto straight = [a](int c) { return a ? c * 255 / a : 0; };
        auto channel = [](int c, int mult, int add) { return std::clamp(c * mult / 256 + add, 0, 255); };
        int r = channel(straight(stored(p.r)), bitmapTint.multR, bitmapTint.addR);
        int g = channel(straight(stored(p.g)), bitmapTint.multG, bitmapTint.addG);
        int b = channel(straight(stored(p.b)), bitmapTint.multB, bitmapTint.addB);
        int alpha = channel(a, bitmapTint.multA, bitmapTint.addA);
        auto pre = [alpha](int c) { return int(std::lround(c * alpha / 255.0)); };
        probes.push_back({10 + block * 20 + 10, 20, over(pre(r), pre(g), pre(b), alpha, bitmapBackground), 3});
        ++block;
    }
    return probes;
}

// --- A character placed onto an occupied depth --------------------------------

const sw::Color placeBackground{255, 255, 255};

// Frame 1 places a sprite of a red square at depth 1; frame 2 places a
// sprite of a blue square at the same depth without the move flag, 30
// pixels to the right so that the two overlap, and stops.
std::vector<uint8_t> occupiedDepthMovie(uint8_t version)
{
    sw::SwfWriter w(120 * twips, 60 * twips, 12, version);
    w.background(placeBackground);
    auto square = [&](uint16_t shapeId, uint16_t spriteId, sw::Color c) {
        sw::ShapeBuilder s;
        s.fills({sw::FillSpec::solid(c)}).style(0, 1, 0).rectangle(0, 0, 40 * twips, 40 * twips);
        w.defineShape(shapeId, s);
        sw::TagStream body;
        body.place(placed(shapeId));
        body.showFrame();
        body.end();
        w.defineSprite(spriteId, body, 1);
    };
    square(1, 2, red);
    square(3, 4, blue);
    w.place(placed(2, 10, 10));
    w.showFrame();
    w.place(placed(4, 40, 10));
    w.actions({0x07});
    w.showFrame();
    w.showFrame();
    return w.bytes();
}

std::vector<Probe> occupiedDepthProbes(bool bothShown)
{
    // Where they overlap the sprite placed first stays in front: a later
    // object at a depth goes beneath those already there.
    return {{20, 30, opaque(red)}, {45, 30, opaque(red)},
            {70, 30, bothShown ? opaque(blue) : opaque(placeBackground)}};
}

// --- The table ----------------------------------------------------------------

const FidelityCase cases[] = {
    {"JpegAlphaPlaneBlendsPremultipliedOverBackground", jpegAlphaMovie, 1, jpegAlphaProbes},
    {"EmptyLinearGradientInShape2FillsBlack",
     [] { return emptyGradientMovie(sw::FillSpec::Kind::Linear, 2); }, 1,
     [] { return std::vector<Probe>{{20, 20, {0, 0, 0}}, {2, 37, {0, 0, 0}}}; }},
    {"EmptyRadialGradientInShape3FillsBlack",
     [] { return emptyGradientMovie(sw::FillSpec::Kind::Radial, 3); }, 1,
     [] { return std::vector<Probe>{{20, 20, {0, 0, 0}}, {37, 2, {0, 0, 0}}}; }},
    {"UnorderedStopsTakenInStoredOrder", unorderedStopsMovie, 1, unorderedStopsProbes},
    {"LinearPad", [] { return linearSpreadMovie(0); }, 1, [] { return linearSpreadProbes(0); }},
    {"LinearReflect", [] { return linearSpreadMovie(1); }, 1, [] { return linearSpreadProbes(1); }},
    {"LinearRepeat", [] { return linearSpreadMovie(2); }, 1, [] { return linearSpreadProbes(2); }},
    {"RadialReflect", [] { return radialSpreadMovie(1); }, 1, [] { return radialSpreadProbes(1); }},
    {"RadialRepeat", [] { return radialSpreadMovie(2); }, 1, [] { return radialSpreadProbes(2); }},
    {"FocalGradientPadsPastItsCircle", [] { return focalMovie(0.75); }, 1, [] { return focalProbes(0.75); }},
    {"FocalPointLeftOfCentre", [] { return focalMovie(-0.6); }, 1, [] { return focalProbes(-0.6); }},
    {"FocalPointOnTheCircle", [] { return focalMovie(1.0); }, 1, [] { return focalProbes(1.0); }},
    {"FocalPointNearlyOnTheCircle", [] { return focalMovie(0.98); }, 1, [] { return focalProbes(0.98); }},
    {"ColourTransformOnBitmapWithAlpha", tintedBitmapMovie, 1, tintedBitmapProbes},
    {"Swf5PlaceOnOccupiedDepthKeepsBoth", [] { return occupiedDepthMovie(5); }, 3,
     [] { return occupiedDepthProbes(true); }},
    {"Swf8PlaceOnOccupiedDepthKeepsTheFirst", [] { return occupiedDepthMovie(8); }, 3,
     [] { return occupiedDepthProbes(false); }},
};

// Each movie is drawn antialiased (by the coverage rasteriser where it can)
// and without antialiasing (by Qt alone): both must give the format's colours.
class FormatFidelity : public ::testing::TestWithParam<std::tuple<FidelityCase, bool>> {};

TEST_P(FormatFidelity, PixelsAsTheFormatDefinesThem)
{
    const auto& [c, antialias] = GetParam();
    QImage frame = render(c.movie(), c.framesShown, antialias);
    ASSERT_FALSE(frame.isNull());
    if (!qEnvironmentVariableIsEmpty("QUIRVEN_RENDER_DUMP"))
        frame.save(qEnvironmentVariable("QUIRVEN_RENDER_DUMP") + "/fidelity-" + c.name + (antialias ? "" : "-aliased")
                   + ".png");
    for (const Probe& p : c.probes()) {
        QRgb got = frame.pixel(p.x, p.y);
        EXPECT_NEAR(qRed(got), p.color.r, p.tolerance) << "red at " << p.x << "," << p.y;
        EXPECT_NEAR(qGreen(got), p.color.g, p.tolerance) << "green at " << p.x << "," << p.y;
        EXPECT_NEAR(qBlue(got), p.color.b, p.tolerance) << "blue at " << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Movies, FormatFidelity, ::testing::Combine(::testing::ValuesIn(cases), ::testing::Bool()),
                         [](const auto& testInfo) {
                             return std::string(std::get<0>(testInfo.param).name)
                                 + (std::get<1>(testInfo.param) ? "" : "_Aliased");
                         });

} // namespace
