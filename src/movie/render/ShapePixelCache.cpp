/*
 * This is a least-recently-used cache of shape images. order_ holds the entries with the most
 * recent first, and index_ maps each key to its place in that list. find moves a hit to the front
 * or adds an empty entry there, stored counts an image's bytes, and trim drops entries from the
 * back.
 */
#include "movie/render/ShapePixelCache.h"

#include <bit>
#include <functional>

namespace quirven::movie {

namespace {
void mix(size_t& h, uint64_t v)
{
    // Each value is combined with shifted copies of h, so the order of values changes the result.
    h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
} // namespace

size_t ShapePixelKeyHash::operator()(const ShapePixelKey& k) const
{
    size_t h = std::hash<const void*>{}(k.geometry);
    for (double d : {k.m11, k.m12, k.m21, k.m22, k.withinPixelX, k.withinPixelY, k.stagePixelsPerTwip})
        mix(h, std::bit_cast<uint64_t>(d));
    for (int32_t v : k.colors.terms())
        mix(h, uint32_t(v));
    mix(h, k.antialias);
    return h;
}

ShapePixels& ShapePixelCache::find(const ShapePixelKey& key, bool* seenBefore)
{
    auto it = index_.find(key);
    if (it != index_.end()) {
        // splice moves the entry to the front without invalidating the iterators that index_
        // holds.
        order_.splice(order_.begin(), order_, it->second);
        *seenBefore = true;
        return it->second->pixels;
    }
    *seenBefore = false;
    order_.push_front({key, {}});
    index_.emplace(key, order_.begin());
    // The new front entry is never the one dropped, so the reference returned stays valid.
    trim();
    return order_.front().pixels;
}

void ShapePixelCache::stored(const ShapePixelKey& key)
{
    auto it = index_.find(key);
    // The entry may already have been dropped, in which case nothing is counted.
    if (it == index_.end())
        return;
    bytes_ += it->second->pixels.image.sizeInBytes();
    trim();
}

void ShapePixelCache::trim()
{
    // The front entry is the one just used; it stays even past the budget.
    while (order_.size() > 1 && (index_.size() > maxEntries || bytes_ > maxBytes)) {
        Entry& last = order_.back();
        bytes_ -= last.pixels.image.sizeInBytes();
        index_.erase(last.key);
        order_.pop_back();
    }
}

void ShapePixelCache::clear()
{
    index_.clear();
    order_.clear();
    bytes_ = 0;
}

} // namespace quirven::movie
