#pragma once

#include "movie/model/Characters.h"

#include <map>
#include <memory>

namespace quirven::movie {

class TimelinePlayer;

// One character instance on a timeline, at a depth.
struct DisplayObject {
    uint16_t characterId = 0;
    const Character* character = nullptr; // null when the id names nothing drawable
    Matrix matrix;
    ColorTransform colorTransform;
    uint16_t ratio = 0;
    uint16_t clipDepth = 0;               // non-zero: masks the depths above it up to this one
    BlendMode blendMode = BlendMode::Normal;
    std::string name;
    std::unique_ptr<TimelinePlayer> timeline; // sprites and buttons play their own
};

// Objects by depth, drawn from the lowest depth up. Movies of version 5
// and before may hold several objects at one depth: the one placed last
// comes first, drawn beneath the others, and is the one a move or a
// remove at that depth finds.
using DisplayList = std::multimap<uint16_t, DisplayObject>;

} // namespace quirven::movie
