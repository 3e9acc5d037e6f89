#pragma once

#include "movie/model/Characters.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace quirven::movie {

// A tag the reader does not act on: kept by code and size, then skipped.
struct UnknownTag {
    uint16_t code = 0;
    uint32_t length = 0;
};

// The immutable model of one movie file.
struct Movie {
    // `storeSize` is a first guess of the room the shapes and the dictionary need.
    explicit Movie(size_t storeSize = 0)
        : store(storeSize ? std::make_unique<std::pmr::monotonic_buffer_resource>(storeSize)
                          : std::make_unique<std::pmr::monotonic_buffer_resource>()),
          dictionary(store.get())
    {
    }

    // Holds the dictionary and its shapes' arrays, and lets them all go at
    // once; first, so that it outlives everything in them.
    std::unique_ptr<std::pmr::memory_resource> store;
    QString source; // the file it was read from, for problems found later; empty when read from memory
    uint8_t version = 0;
    bool compressed = false;
    TwipsRect stage;
    double frameRate = 12;
    uint16_t declaredFrameCount = 0;
    Rgba background{255, 255, 255, 255};
    // Characters live in the map's nodes, which never move.
    std::pmr::unordered_map<uint16_t, Character> dictionary;
    Timeline timeline;
    std::vector<uint8_t> jpegTables;
    std::vector<UnknownTag> unknownTags;

    const Character* character(uint16_t id) const
    {
        auto it = dictionary.find(id);
        return it == dictionary.end() ? nullptr : &it->second;
    }
};

} // namespace quirven::movie
