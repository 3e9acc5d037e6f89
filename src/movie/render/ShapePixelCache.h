#pragma once

#include "movie/geometry/ShapeGeometry.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <list>
#include <unordered_map>

namespace quirven::movie {

// What a shape's pixels depend on, bar a whole-pixel move: its geometry
// (a morph's ratio is a geometry of its own), the linear part of its
// transform to the device, where it sits within a pixel, its colour
// transform, the stage scale that sets fixed-width lines, and antialiasing.
// The place within a pixel is kept exactly: Qt's rasteriser rounds to 64ths
// of a pixel, and rounding it here as well moved edges by a level or four.
struct ShapePixelKey {
    const ShapeGeometry* geometry = nullptr;
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
    double withinPixelX = 0, withinPixelY = 0;
    ColorTransform colors;
    double stagePixelsPerTwip = 0;
    bool antialias = true;
    friend bool operator==(const ShapePixelKey&, const ShapePixelKey&) = default;
};

struct ShapePixelKeyHash {
    size_t operator()(const ShapePixelKey& k) const;
};

// A shape drawn once into its own image, and where that image's top-left
// lies relative to the whole-pixel part of the shape's position.
struct ShapePixels {
    QImage image; // null while the shape has only been seen once
    QPoint offset;
    bool tooLarge = false; // drawn directly each time
};

// Shapes drawn in earlier frames, kept so that a shape shown again as it
// was (or moved by whole pixels) is copied rather than filled and stroked
// again. A shape is kept from its second showing on, so a frame of shapes
// seen once costs no more than drawing them. Least recently used entries
// go first once either the count or the pixel budget is spent.
class ShapePixelCache {
public:
    static constexpr size_t maxEntries = 8192;
    static constexpr qint64 maxBytes = 32ll << 20;
    // Larger shapes are drawn each time: they would crowd out many small ones.
    static constexpr double maxSide = 2048;
    static constexpr qint64 maxImageBytes = 8ll << 20;

    // The entry for `key`, made (empty) when absent; marks it recently used.
    ShapePixels& find(const ShapePixelKey& key, bool* seenBefore);
    // Accounts for an image just stored in an entry `find` returned, then
    // drops old entries until the budget holds again.
    void stored(const ShapePixelKey& key);
    void clear();

    size_t size() const { return index_.size(); }
    qint64 bytes() const { return bytes_; }

private:
    struct Entry {
        ShapePixelKey key;
        ShapePixels pixels;
    };
    void trim();

    std::list<Entry> order_; // most recently used first
    std::unordered_map<ShapePixelKey, std::list<Entry>::iterator, ShapePixelKeyHash> index_;
    qint64 bytes_ = 0;
};

} // namespace quirven::movie
