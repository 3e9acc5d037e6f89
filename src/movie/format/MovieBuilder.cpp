/*
 * Walks an SWF tag stream and builds the Movie from it. readTags splits off each tag by its header
 * into a sub-reader bounded by the tag's length. It tries the control tags, which fill a
 * timeline's frames and labels, and then the definition tags, which fill the movie's dictionary.
 * DefineSprite calls readTags again for the sprite's own timeline, with definitions switched off.
 * Any tag that neither path reads is recorded in unknownTags by its code and length, including
 * definitions found inside a sprite.
 */
#include "movie/format/MovieBuilder.h"

#include "movie/format/TagReaders.h"

#include <string>
#include <utility>
#include <variant>

namespace quirven::movie {

namespace {

// Tag codes as the format numbers them. Any other code falls through to unknownTags.
enum TagCode : uint16_t {
    End = 0, ShowFrame = 1, DefineShape = 2, PlaceObjectTag = 4, RemoveObjectTag = 5, DefineBits = 6,
    DefineButton = 7, JpegTables = 8, SetBackgroundColor = 9, DefineFont = 10, DefineText = 11, DoAction = 12,
    DefineFontInfo = 13, DefineBitsLossless = 20, DefineBitsJpeg2 = 21, DefineShape2 = 22, PlaceObject2 = 26,
    RemoveObject2 = 28, DefineShape3 = 32, DefineText2 = 33, DefineButton2 = 34, DefineBitsJpeg3 = 35,
    DefineBitsLossless2 = 36, DefineEditText = 37, DefineSprite = 39, FrameLabel = 43, DefineMorphShape = 46,
    DefineFont2 = 48, DefineFontInfo2 = 62, PlaceObject3 = 70, DefineFont3 = 75, DefineShape4 = 83,
    DefineMorphShape2 = 84, DefineBitsJpeg4 = 90,
};

// Definitions within a sprite are not read; its control tags are.
class MovieBuilder {
public:
    // The budget points at the movie's store and is handed to the shape and font readers.
    explicit MovieBuilder(Movie& movie) : movie_(movie) { budget_.store = movie.store.get(); }

    void readTags(ByteReader& body, Timeline& timeline, bool inSprite)
    {
        // Display tags and actions collect here until a ShowFrame moves them onto the timeline.
        Frame pending;
        while (!body.atEnd()) {
            // A stray byte after the last tag hides nothing.
            if (body.remaining() < 2)
                break;
            uint16_t header = body.u16();
            // The short header packs a 10-bit code above a 6-bit length: 0x0105 is code 4
            // (PlaceObject) with length 5.
            uint16_t code = header >> 6;
            uint32_t length = header & 0x3F;
            // A length of 0x3F marks a long header, whose real length follows as a 32-bit word.
            if (length == 0x3F) {
                if (body.remaining() < 4)
                    throw FormatError(ReadError::TagPastEnd, "tag " + std::to_string(code) + " runs past the end of the file");
                length = body.u32();
            }
            if (length > body.remaining())
                throw FormatError(ReadError::TagPastEnd, "tag " + std::to_string(code) + " at byte "
                                      + std::to_string(body.position()) + " runs past the end of the file");
            // End stops this timeline only. Inside a sprite, the outer reader goes on after the
            // sprite's tag.
            if (code == End)
                break;
            // The context records where the tag's body starts, just past its header, for any error
            // raised inside the tag.
            ReadContext where{"tag", code, body.position()};
            ByteReader tag(body.take(length), where);
            if (code == ShowFrame) {
                // Frames of one movie tend to hold alike numbers of tags;
                // room for as many as the last saves the list's regrowth.
                size_t lastCount = pending.displayTags.size();
                timeline.frames.push_back(std::move(pending));
                pending = Frame{};
                pending.displayTags.reserve(lastCount);
                continue;
            }
            // Bytes a tag holds beyond what is read from it are passed by.
            if (!readControlTag(code, tag, timeline, pending) && (inSprite || !readDefinitionTag(code, tag)))
                movie_.unknownTags.push_back({code, length});
        }
        // A timeline without any ShowFrame still shows what it placed.
        if (timeline.frames.empty())
            timeline.frames.push_back(std::move(pending));
    }

private:
    // Returns false for any code it does not handle, so readTags can try the definition readers
    // next.
    bool readControlTag(uint16_t code, ByteReader& tag, Timeline& timeline, Frame& frame)
    {
        // Tags are built in place in the frame's list: moving a finished
        // variant in makes GCC 12 see the other alternative as uninitialised.
        auto& tags = frame.displayTags;
        switch (code) {
        case PlaceObjectTag: tags.emplace_back(std::in_place_type<PlaceObject>, readPlaceObject(tag, 1)); return true;
        case PlaceObject2: tags.emplace_back(std::in_place_type<PlaceObject>, readPlaceObject(tag, 2)); return true;
        case PlaceObject3: tags.emplace_back(std::in_place_type<PlaceObject>, readPlaceObject(tag, 3)); return true;
        case RemoveObjectTag:
            // The first field is dropped, and only the second is kept for the removal.
            tag.u16();
            tags.emplace_back(std::in_place_type<RemoveObject>, RemoveObject{tag.u16()});
            return true;
        case RemoveObject2: tags.emplace_back(std::in_place_type<RemoveObject>, RemoveObject{tag.u16()}); return true;
        case FrameLabel: {
            std::string label = tag.string();
            tag.skip(tag.remaining()); // named anchor flag
            // A label's frame is the timeline's frame count at this point. Because emplace does
            // not overwrite, a label given twice keeps its first frame.
            timeline.labels.emplace(label, timeline.frameCount());
            return true;
        }
        case DoAction: {
            // Actions from several DoAction tags in one frame are added in tag order.
            auto actions = readActions(tag);
            tag.skip(tag.remaining());
            frame.actions.insert(frame.actions.end(), actions.begin(), actions.end());
            return true;
        }
        default: return false;
        }
    }

    template <class Kind>
    void define(uint16_t id, Kind&& c)
    {
        // A character defined again keeps its first definition, as the
        // players of the era did.
        movie_.dictionary.try_emplace(id, std::forward<Kind>(c));
    }

    // Returns false for any code it does not handle, and readTags then records the tag as unknown.
    bool readDefinitionTag(uint16_t code, ByteReader& tag)
    {
        switch (code) {
        case SetBackgroundColor: movie_.background = tag.rgb(); return true;
        case JpegTables: {
            // A later JpegTables tag replaces any earlier one.
            auto t = tag.rest();
            movie_.jpegTables.assign(t.begin(), t.end());
            return true;
        }
        case DefineShape: case DefineShape2: case DefineShape3: case DefineShape4: {
            uint16_t id = tag.u16();
            int version = code == DefineShape ? 1 : code == DefineShape2 ? 2 : code == DefineShape3 ? 3 : 4;
            define(id, readShape(tag, version, budget_));
            return true;
        }
        case DefineMorphShape: case DefineMorphShape2: {
            uint16_t id = tag.u16();
            define(id, readMorphShape(tag, code == DefineMorphShape ? 1 : 2, budget_));
            return true;
        }
        case DefineBits: case DefineBitsJpeg2: case DefineBitsJpeg3: case DefineBitsJpeg4: {
            uint16_t id = tag.u16();
            int version = code == DefineBits ? 1 : code == DefineBitsJpeg2 ? 2 : code == DefineBitsJpeg3 ? 3 : 4;
            define(id, readJpeg(tag, version));
            return true;
        }
        case DefineBitsLossless: case DefineBitsLossless2: {
            uint16_t id = tag.u16();
            define(id, readLossless(tag, code == DefineBitsLossless2));
            return true;
        }
        case DefineSprite: {
            uint16_t id = tag.u16();
            tag.u16(); // declared frame count: the ShowFrame tags decide
            SpriteCharacter sprite;
            // The sprite's tags are read within the bounds of its own tag, so its End tag or its
            // last byte returns control here. A sprite with no ShowFrame still gets one frame.
            readTags(tag, sprite.timeline, true);
            tag.skip(tag.remaining());
            define(id, std::move(sprite));
            return true;
        }
        case DefineButton: case DefineButton2: {
            uint16_t id = tag.u16();
            define(id, readButton(tag, code == DefineButton ? 1 : 2));
            return true;
        }
        case DefineFont: {
            uint16_t id = tag.u16();
            define(id, readFont1(tag, budget_));
            return true;
        }
        case DefineFont2: case DefineFont3: {
            uint16_t id = tag.u16();
            define(id, readFont23(tag, code == DefineFont2 ? 2 : 3, budget_));
            return true;
        }
        case DefineFontInfo: case DefineFontInfo2: {
            uint16_t id = tag.u16();
            // Font info changes a font already defined. For an unknown id, or an id that is not a
            // font, the tag is skipped and still counts as read.
            auto it = movie_.dictionary.find(id);
            if (it == movie_.dictionary.end() || !std::holds_alternative<FontCharacter>(it->second)) {
                tag.skip(tag.remaining());
                return true;
            }
            // Works on a copy and writes it back, so a read that throws leaves the dictionary
            // entry as it was.
            FontCharacter updated = std::get<FontCharacter>(it->second);
            readFontInfo(tag, updated, code == DefineFontInfo2);
            it->second = std::move(updated);
            return true;
        }
        case DefineText: case DefineText2: {
            uint16_t id = tag.u16();
            define(id, readStaticText(tag, code == DefineText2));
            // Whatever the text reader leaves unread in the tag is passed over.
            tag.skip(tag.remaining());
            return true;
        }
        case DefineEditText: {
            uint16_t id = tag.u16();
            define(id, readEditText(tag));
            return true;
        }
        default: return false;
        }
    }

    Movie& movie_;
    ReadBudget budget_;
};

} // namespace

void readTagsInto(Movie& movie, ByteReader& body)
{
    // Each call makes a fresh builder, which holds only the movie and its budget.
    MovieBuilder builder(movie);
    builder.readTags(body, movie.timeline, false);
}

} // namespace quirven::movie
