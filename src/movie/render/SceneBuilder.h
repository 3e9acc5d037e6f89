#pragma once

#include "movie/render/DrawCommand.h"
#include "movie/render/RenderCache.h"
#include "movie/timeline/TimelinePlayer.h"

namespace quirven::movie {

// Turns the display lists of a playing movie into draw commands.
class SceneBuilder {
public:
    explicit SceneBuilder(RenderCache& cache) : cache_(cache) {}

    // stageToDevice maps movie twips to device pixels; `visible` (device
    // pixels) lets objects wholly outside it be left out.
    DrawList build(const TimelinePlayer& root, const QTransform& stageToDevice, const QRectF& visible);

private:
    void walk(const DisplayList& list, const QTransform& toDevice, const ColorTransform& colors, int nesting);
    void emitObject(const DisplayObject& object, const QTransform& toDevice, const ColorTransform& colors, int nesting);
    void emitShape(const ShapeGeometry& geometry, const QTransform& toDevice, const ColorTransform& colors);
    void emitStaticText(const StaticTextCharacter& text, const QTransform& toDevice, const ColorTransform& colors);
    // Adds the areas of what `object` shows to a mask's.
    void addToClip(ClipArea& clip, const DisplayObject& object, const QTransform& toDevice, int nesting);

    RenderCache& cache_;
    DrawList out_;
    QRectF visible_;
    double stagePixelsPerTwip_ = 0.05;
};

} // namespace quirven::movie
