#pragma once

#include <span>

namespace quirven::shell {

class Page;

// One picture box of a page and the image it gets, as a content path
// relative to AppFolder ("\Botones\B1.bmp").
struct ImageStep {
    const char* control;
    const char* path;
};

// A picture box's normal image and the one it shows under the mouse.
struct HoverImagePair {
    const char* control;
    const char* normal;
    const char* hover;
};

// Loads each image from its file, in order, into its control. AppFolder is
// read once for all of them. An image that cannot be read leaves its control
// as it was.
void loadImages(Page& page, std::span<const ImageStep> steps);
void loadImage(Page& page, const char* control, const char* path);

} // namespace quirven::shell
