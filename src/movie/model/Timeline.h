#pragma once

#include "movie/model/Units.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quirven::movie {

enum class BlendMode : uint8_t {
    Normal = 1, Layer, Multiply, Screen, Lighten, Darken, Difference, Add, Subtract, Invert, Alpha, Erase,
    Overlay, HardLight
};

// A PlaceObject tag of any of its three forms; absent fields keep what the
// depth already holds when the tag moves an existing object.
struct PlaceObject {
    uint16_t depth = 0;
    bool move = false;
    bool hasCharacter = false, hasMatrix = false, hasColorTransform = false, hasRatio = false;
    bool hasClipDepth = false, hasBlendMode = false, hasName = false;
    uint16_t characterId = 0;
    Matrix matrix;
    ColorTransform colorTransform;
    uint16_t ratio = 0;
    uint16_t clipDepth = 0;
    BlendMode blendMode = BlendMode::Normal;
    std::string name;
};

struct RemoveObject {
    uint16_t depth = 0;
};

using DisplayTag = std::variant<PlaceObject, RemoveObject>;

// The frame actions this player runs; every other action is skipped.
struct FrameAction {
    enum class Kind : uint8_t { Stop, Play, NextFrame, PreviousFrame, GotoFrame, GotoLabel };
    Kind kind = Kind::Stop;
    uint32_t frame = 0; // GotoFrame: 0-based
    std::string label;
};

struct Frame {
    std::vector<DisplayTag> displayTags;
    std::vector<FrameAction> actions;
};

// The frames of the main movie or of one sprite.
struct Timeline {
    std::vector<Frame> frames;
    std::map<std::string, uint32_t> labels; // label -> 0-based frame

    uint32_t frameCount() const { return uint32_t(frames.size()); }
};

} // namespace quirven::movie
