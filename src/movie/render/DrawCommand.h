#pragma once

#include "movie/geometry/Contours.h"
#include "movie/geometry/ShapeGeometry.h"
#include "movie/geometry/SharedTransform.h"
#include "movie/model/Characters.h"


#include <vector>

namespace quirven::movie {

// One step of drawing a frame, in device coordinates. The scene builder
// emits these from the display list; the frame painter executes them.
struct DrawCommand {
    enum class Kind : uint8_t {
        Shape,     // geometry under transform with colour transform
        Glyphs,    // the areas of a glyph's geometry in one colour
        EditText,  // a text field in a device font
        PushClip,  // intersect the clip with `clip`
        PopClip,
        PushLayer, // draw into a fresh layer until PopLayer...
        PopLayer,  // ...then composite it with `blend`
    };
    DrawCommand(Kind k = Kind::Shape) : kind(k) {}

    Kind kind;
    const ShapeGeometry* geometry = nullptr;
    SharedTransform transform;
    ColorTransform colorTransform;
    ClipArea clip;
    Rgba color;
    BlendMode blend = BlendMode::Normal;
    const EditTextCharacter* editText = nullptr;
    double stagePixelsPerTwip = 0.05; // for lines that keep their width whatever the object's scale
};

using DrawList = std::vector<DrawCommand>;

} // namespace quirven::movie
