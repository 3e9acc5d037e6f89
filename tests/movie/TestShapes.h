#pragma once

// Small pieces of movies written with our SWF writer, shared by the
// timeline and movie control tests.
#include "swfwriter/SwfWriter.h"

namespace quirven::movie::test {

// A 10 x 10 pixel square of one colour.
inline swfwriter::ShapeBuilder square(swfwriter::Color colour)
{
    swfwriter::ShapeBuilder s;
    s.fills({swfwriter::FillSpec::solid(colour)}).style(0, 1, 0).rectangle(0, 0, 200, 200);
    return s;
}

// Places (or with `move`, moves) the character at a depth, x twips across.
inline swfwriter::Placement at(uint16_t depth, uint16_t id, int32_t x, bool move = false)
{
    swfwriter::Placement p;
    p.depth = depth;
    p.characterId = id;
    p.move = move;
    p.hasMatrix = true;
    p.matrix = swfwriter::Transform::translate(x, 0);
    return p;
}

} // namespace quirven::movie::test
