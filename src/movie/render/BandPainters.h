#pragma once

#include "movie/raster/CoverageRasteriser.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>

namespace quirven::movie {

// The painters of a frame with many pixels: the calling thread and up to
// three threads of our own (which end after two idle seconds), each with a
// rasteriser of its own that is kept between frames for its buffers.
//
// A frame's work comes in steps, each a number of items the painters share
// out, every painter taking the next item left; no painter begins a step
// before every item of the one before is done. The frame waits only for the
// painters that joined it: a thread that wakes once the frame is over finds
// it closed and leaves without touching it.
//
// Whatever an item throws, the frame stops: items not yet taken are left,
// painters waiting between steps go on their way, and paint() returns only
// once every painter that joined has left, then throws the first error.
// Nothing thrown leaves a thread of ours.
class BandPainters {
public:
    static constexpr int most = 4;

    struct Step {
        size_t items = 0;
        // Called with the item and the painter's number (0: the calling thread).
        std::function<void(size_t item, int painter)> paintItem;
    };

    // Painter `painter`'s own rasteriser, for its items only.
    CoverageRasteriser& rasteriser(int painter) { return rasterisers_[size_t(painter)]; }

    // Runs `steps` on `painters` painters at once (1 to `most`).
    void paint(int painters, std::span<const Step> steps);

    // Lets a test fail a painter: when set, called by the painter before
    // each item it takes.
    static inline void (*beforeItem)(size_t step, size_t item, int painter) = nullptr;

private:
    std::array<CoverageRasteriser, most> rasterisers_;
};

} // namespace quirven::movie
