/*
 * Walks a timeline's display list in depth order and appends draw commands to out_. Shapes and
 * morphs become Shape commands that point at geometries held by the RenderCache. Static text
 * becomes one Glyphs command per drawn glyph, edit text an EditText command, and nested timelines
 * are walked recursively. A mask becomes a PushClip whose area gathers the fill areas of what the
 * mask shows, and a matching PopClip follows once the walk passes its clip depth. Objects with a
 * blend mode other than Normal are wrapped in PushLayer/PopLayer.
 */
#include "movie/render/SceneBuilder.h"

#include "movie/render/QtPainting.h"

#include <cmath>

namespace quirven::movie {

namespace {
constexpr int maxNesting = 32;

bool isDrawnThroughLayer(BlendMode mode)
{
    return mode != BlendMode::Normal;
}
} // namespace

DrawList SceneBuilder::build(const TimelinePlayer& root, const QTransform& stageToDevice, const QRectF& visible)
{
    // A moved-from list is left in an unspecified state, so it is cleared before each build reuses
    // it.
    out_.clear();
    visible_ = visible;
    // This is the mean linear scale. For example, 0.05 pixels per twip on both axes gives a
    // determinant of 0.0025, and its square root is 0.05.
    stagePixelsPerTwip_ = std::sqrt(std::abs(stageToDevice.determinant()));
    walk(root.displayList(), stageToDevice, ColorTransform{}, 0);
    return std::move(out_);
}

void SceneBuilder::walk(const DisplayList& list, const QTransform& toDevice, const ColorTransform& colors, int nesting)
{
    // Lists nested deeper than 32 timelines are not drawn, which bounds the recursion.
    if (nesting > maxNesting)
        return;
    std::vector<uint16_t> openClips;
    for (const auto& [depth, object] : list) {
        // A mask with clipDepth D covers the objects deeper than it up to depth D. For example, a
        // mask at depth 3 with clipDepth 5 clips depths 4 and 5, and the object at depth 6 first
        // pops it. Several masks can close at once.
        while (!openClips.empty() && depth > openClips.back()) {
            out_.push_back({DrawCommand::Kind::PopClip});
            openClips.pop_back();
        }
        // This comes after the pops, so an empty slot still closes the masks it passes.
        if (!object.character)
            continue;
        QTransform transform = object.matrix.toQTransform() * toDevice;
        // The mask itself is never drawn; its areas only form the clip.
        if (object.clipDepth > 0) {
            DrawCommand clip{DrawCommand::Kind::PushClip};
            addToClip(clip.clip, object, transform, nesting);
            clip.clip.findBounds();
            out_.push_back(std::move(clip));
            openClips.push_back(object.clipDepth);
            continue;
        }
        // The object's own colour transform applies first, then its parent's.
        ColorTransform objectColors = object.colorTransform.then(colors);
        if (isDrawnThroughLayer(object.blendMode)) {
            out_.push_back({DrawCommand::Kind::PushLayer});
            emitObject(object, transform, objectColors, nesting);
            DrawCommand pop{DrawCommand::Kind::PopLayer};
            pop.blend = object.blendMode;
            out_.push_back(std::move(pop));
        } else {
            emitObject(object, transform, objectColors, nesting);
        }
    }
    // Masks still open at the end of the list are closed, so each list's pushes and pops balance.
    for (size_t i = 0; i < openClips.size(); ++i)
        out_.push_back({DrawCommand::Kind::PopClip});
}

void SceneBuilder::emitObject(const DisplayObject& object, const QTransform& toDevice, const ColorTransform& colors,
                              int nesting)
{
    const Character& c = *object.character;
    if (const auto* shape = std::get_if<ShapeCharacter>(&c)) {
        // Only plain shapes are culled. Their bounds are grown by 2 pixels to allow for lines and
        // antialiasing, and an empty `visible` turns culling off.
        if (!visible_.isEmpty() && !toDevice.mapRect(shape->bounds.toQRectF()).adjusted(-2, -2, 2, 2).intersects(visible_))
            return;
        emitShape(cache_.shape(*shape), toDevice, colors);
    } else if (const auto* morph = std::get_if<MorphShapeCharacter>(&c)) {
        emitShape(cache_.morph(*morph, object.ratio), toDevice, colors);
    } else if (object.timeline) {
        walk(object.timeline->displayList(), toDevice, colors, nesting + 1);
    } else if (const auto* text = std::get_if<StaticTextCharacter>(&c)) {
        emitStaticText(*text, toDevice, colors);
    } else if (const auto* field = std::get_if<EditTextCharacter>(&c)) {
        DrawCommand cmd{DrawCommand::Kind::EditText};
        cmd.transform = toDevice;
        cmd.editText = field;
        cmd.color = colors.apply(field->color);
        out_.push_back(std::move(cmd));
    }
}

void SceneBuilder::emitShape(const ShapeGeometry& geometry, const QTransform& toDevice, const ColorTransform& colors)
{
    // A geometry with no layers gives no command.
    if (geometry.layers.empty())
        return;
    DrawCommand cmd{DrawCommand::Kind::Shape};
    cmd.geometry = &geometry;
    cmd.transform = toDevice;
    cmd.colorTransform = colors;
    cmd.stagePixelsPerTwip = stagePixelsPerTwip_;
    out_.push_back(std::move(cmd));
}

void SceneBuilder::emitStaticText(const StaticTextCharacter& text, const QTransform& toDevice,
                                  const ColorTransform& colors)
{
    // The text's own matrix applies before the object's.
    QTransform textToDevice = text.matrix.toQTransform() * toDevice;
    const FontCharacter* font = nullptr;
    Rgba color;
    double x = 0, y = 0, height = 0;
    // Font, height, colour and position carry over from record to record until a record changes
    // them.
    for (const TextRecord& record : text.records) {
        if (record.hasFont) {
            const Character* c = cache_.movie().character(record.fontId);
            // An unknown id, or a character that is not a font, leaves font null, so the following
            // glyphs only advance.
            font = c ? std::get_if<FontCharacter>(c) : nullptr;
            height = record.height;
        }
        if (record.hasColor)
            color = record.color;
        if (record.hasX)
            x = record.x;
        if (record.hasY)
            y = record.y;
        for (const auto& entry : record.glyphs) {
            if (font && entry.glyphIndex < font->glyphs.size()) {
                const ShapeGeometry& g = cache_.glyph(font->glyphs[entry.glyphIndex]);
                if (!g.layers.empty()) {
                    DrawCommand cmd{DrawCommand::Kind::Glyphs};
                    // For example, a height of 240 with an em square of 1024 gives a scale of
                    // 0.234375, and the glyph sits at (x, y) in text space.
                    double scale = height / font->emSquare;
                    cmd.transform = QTransform(scale, 0, 0, scale, x, y) * textToDevice;
                    cmd.geometry = &g;
                    cmd.color = colors.apply(color);
                    out_.push_back(std::move(cmd));
                }
            }
            // The pen advances even for a glyph that was skipped.
            x += entry.advance;
        }
    }
}

void SceneBuilder::addToClip(ClipArea& clip, const DisplayObject& object, const QTransform& toDevice, int nesting)
{
    if (nesting > maxNesting || !object.character)
        return;
    auto addShape = [&](const ShapeGeometry& geometry, const QTransform& shapeToDevice) {
        for (const ShapeLayer& layer : geometry.layers)
            if (layer.kind == ShapeLayer::Kind::Fill)
                for (size_t s = 1; s <= layer.fills.size(); ++s)
                    addAreaToClip(clip, styleArea(layer, uint16_t(s)), shapeToDevice);
    };
    const Character& c = *object.character;
    if (const auto* shape = std::get_if<ShapeCharacter>(&c)) {
        addShape(cache_.shape(*shape), toDevice);
    } else if (const auto* morph = std::get_if<MorphShapeCharacter>(&c)) {
        addShape(cache_.morph(*morph, object.ratio), toDevice);
    } else if (object.timeline) {
        // Children that are masks themselves are left out, and each child's matrix is put before
        // the parent's.
        for (const auto& [depth, child] : object.timeline->displayList())
            if (child.character && child.clipDepth == 0)
                addToClip(clip, child, child.matrix.toQTransform() * toDevice, nesting + 1);
    } else if (const auto* text = std::get_if<StaticTextCharacter>(&c)) {
        // emitStaticText appends to out_, so the frame's commands are set aside first. Every glyph
        // command it appends has a geometry.
        DrawList saved = std::move(out_);
        out_.clear();
        emitStaticText(*text, toDevice, ColorTransform{});
        for (const auto& cmd : out_)
            addShape(*cmd.geometry, cmd.transform);
        out_ = std::move(saved);
    }
}

} // namespace quirven::movie
