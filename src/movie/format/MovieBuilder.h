#pragma once

#include "movie/format/ByteReader.h"
#include "movie/format/TagReaders.h"
#include "movie/model/Movie.h"

#include <cstdint>

namespace quirven::movie {

// Fills a movie from its tags: each tag is handed to its reader, and what
// the reader gives goes into the dictionary or the timeline being read.
// Definitions within a sprite are not read; its control tags are.
class MovieBuilder {
public:
    explicit MovieBuilder(Movie& movie) : movie_(movie) { budget_.store = movie.store.get(); }

    // Reads tags until the End tag or the end of `body`, into `timeline`.
    void readTags(ByteReader& body, Timeline& timeline, bool inSprite);

private:
    bool readControlTag(uint16_t code, ByteReader& tag, Timeline& timeline, Frame& frame);
    bool readDefinitionTag(uint16_t code, ByteReader& tag);
    template <class Kind>
    void define(uint16_t id, Kind&& c);

    Movie& movie_;
    ReadBudget budget_;
};

} // namespace quirven::movie
