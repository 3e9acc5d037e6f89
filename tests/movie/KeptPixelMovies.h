#pragma once

#include <cstdint>
#include <vector>

namespace quirven::testing {

// Movies written for the check that kept shape pixels look as shapes drawn
// afresh: each changes from frame to frame what the renderer's kept images
// depend on.

// A shape tinted anew each frame beside an untinted copy of itself, two
// morphs whose ratios change (for more frames than the renderer keeps morph
// ratios), a shape moving by fractions of a pixel, and one growing.
inline constexpr int changingFrames = 140;
std::vector<uint8_t> changingMovie();

// The movies below have this many frames.
inline constexpr int keptPixelFrames = 11;

// An alpha bitmap and an opaque one as fills, under colour transforms that
// add and multiply anew each frame.
std::vector<uint8_t> tintedBitmapsMovie();
// Gradient morphs: one whose ratio walks from start to end, one held at its end.
std::vector<uint8_t> gradientMorphsMovie();
// A clipping shape that moves over the shapes it clips, and a sprite that
// clips another sprite.
std::vector<uint8_t> clipsMovie();
// A sprite blended by multiplying, holding bitmap shapes of which one is
// multiplied again inside it.
std::vector<uint8_t> multiplyMovie();
// Moves that name another shape each frame, and one that names a shape for
// a depth holding a sprite.
std::vector<uint8_t> replacedShapesMovie();
// Outlines scaled unevenly, turned and skewed, some keeping their width.
std::vector<uint8_t> scaledStrokesMovie();

} // namespace quirven::testing
