#include "movie/format/Reader.h"

#include "movie/format/ByteReader.h"
#include "movie/format/Inflate.h"
#include "movie/format/ProblemReport.h"
#include "movie/format/TagReaders.h"

#include <QFile>

namespace quirven::movie {

namespace {

enum TagCode : uint16_t {
    End = 0, ShowFrame = 1, DefineShape = 2, PlaceObjectTag = 4, RemoveObjectTag = 5, DefineBits = 6,
    DefineButton = 7, JpegTables = 8, SetBackgroundColor = 9, DefineFont = 10, DefineText = 11, DoAction = 12,
    DefineFontInfo = 13, DefineBitsLossless = 20, DefineBitsJpeg2 = 21, DefineShape2 = 22, PlaceObject2 = 26,
    RemoveObject2 = 28, DefineShape3 = 32, DefineText2 = 33, DefineButton2 = 34, DefineBitsJpeg3 = 35,
    DefineBitsLossless2 = 36, DefineEditText = 37, DefineSprite = 39, FrameLabel = 43, DefineMorphShape = 46,
    DefineFont2 = 48, DefineFontInfo2 = 62, PlaceObject3 = 70, DefineFont3 = 75, DefineShape4 = 83,
    DefineMorphShape2 = 84, DefineBitsJpeg4 = 90,
};

// The body goes straight into room of its declared size, left uncleared:
// the stream fills what is read, and clearing a megabyte first showed.
std::span<const uint8_t> inflateBody(std::span<const uint8_t> compressed, size_t declared,
                                     std::unique_ptr<uint8_t[]>& room, std::vector<std::string>& warnings)
{
    room = std::make_unique_for_overwrite<uint8_t[]>(declared);
    Inflated inflated = inflateInto(compressed, std::span<uint8_t>(room.get(), declared));
    if (inflated.damaged) {
        if (inflated.produced == 0)
            throw FormatError(ReadError::BadCompressedData, "has corrupt compressed data");
        warnings.push_back("compressed data is corrupt after " + std::to_string(inflated.produced) + " bytes");
    }
    return {room.get(), inflated.produced};
}

class MovieBuilder {
public:
    explicit MovieBuilder(Movie& movie) : movie_(movie) { budget_.store = movie.store.get(); }

    void readTags(ByteReader& body, Timeline& timeline, bool inSprite)
    {
        Frame pending;
        while (!body.atEnd()) {
            if (body.remaining() < 2) {
                movie_.warnings.push_back("stray byte after the last tag");
                break;
            }
            uint16_t header = body.u16();
            uint16_t code = header >> 6;
            uint32_t length = header & 0x3F;
            if (length == 0x3F) {
                if (body.remaining() < 4)
                    throw FormatError(ReadError::TagPastEnd, "tag " + std::to_string(code) + " runs past the end of the file");
                length = body.u32();
            }
            if (length > body.remaining())
                throw FormatError(ReadError::TagPastEnd, "tag " + std::to_string(code) + " at byte "
                                      + std::to_string(body.position()) + " runs past the end of the file");
            if (code == End)
                break;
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
            if (!readControlTag(code, tag, timeline, pending) && (inSprite || !readDefinitionTag(code, tag)))
                movie_.unknownTags.push_back({code, length});
            if (tag.remaining() > 0)
                movie_.warnings.push_back(where.describe() + " has " + std::to_string(tag.remaining()) + " bytes left over");
        }
        // A timeline without any ShowFrame still shows what it placed.
        if (timeline.frames.empty())
            timeline.frames.push_back(std::move(pending));
    }

private:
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
            tag.u16();
            tags.emplace_back(std::in_place_type<RemoveObject>, RemoveObject{tag.u16()});
            return true;
        case RemoveObject2: tags.emplace_back(std::in_place_type<RemoveObject>, RemoveObject{tag.u16()}); return true;
        case FrameLabel: {
            std::string label = tag.string();
            tag.skip(tag.remaining()); // named anchor flag
            timeline.labels.emplace(label, timeline.frameCount());
            return true;
        }
        case DoAction: {
            auto actions = readActions(tag);
            tag.skip(tag.remaining());
            frame.actions.insert(frame.actions.end(), actions.begin(), actions.end());
            return true;
        }
        default: return false;
        }
    }

    template <class Kind>
    void define(ByteReader& tag, uint16_t id, Kind&& c)
    {
        if (!movie_.dictionary.try_emplace(id, std::forward<Kind>(c)).second)
            movie_.warnings.push_back(tag.context() + " defines character " + std::to_string(id) + " again");
    }

    bool readDefinitionTag(uint16_t code, ByteReader& tag)
    {
        switch (code) {
        case SetBackgroundColor: movie_.background = tag.rgb(); return true;
        case JpegTables: {
            auto t = tag.rest();
            movie_.jpegTables.assign(t.begin(), t.end());
            return true;
        }
        case DefineShape: case DefineShape2: case DefineShape3: case DefineShape4: {
            uint16_t id = tag.u16();
            int version = code == DefineShape ? 1 : code == DefineShape2 ? 2 : code == DefineShape3 ? 3 : 4;
            define(tag, id, readShape(tag, version, budget_));
            return true;
        }
        case DefineMorphShape: case DefineMorphShape2: {
            uint16_t id = tag.u16();
            define(tag, id, readMorphShape(tag, code == DefineMorphShape ? 1 : 2, budget_));
            return true;
        }
        case DefineBits: case DefineBitsJpeg2: case DefineBitsJpeg3: case DefineBitsJpeg4: {
            uint16_t id = tag.u16();
            int version = code == DefineBits ? 1 : code == DefineBitsJpeg2 ? 2 : code == DefineBitsJpeg3 ? 3 : 4;
            define(tag, id, readJpeg(tag, version));
            return true;
        }
        case DefineBitsLossless: case DefineBitsLossless2: {
            uint16_t id = tag.u16();
            define(tag, id, readLossless(tag, code == DefineBitsLossless2));
            return true;
        }
        case DefineSprite: {
            uint16_t id = tag.u16();
            tag.u16(); // declared frame count: the ShowFrame tags decide
            SpriteCharacter sprite;
            readTags(tag, sprite.timeline, true);
            tag.skip(tag.remaining());
            define(tag, id, std::move(sprite));
            return true;
        }
        case DefineButton: case DefineButton2: {
            uint16_t id = tag.u16();
            define(tag, id, readButton(tag, code == DefineButton ? 1 : 2));
            return true;
        }
        case DefineFont: {
            uint16_t id = tag.u16();
            define(tag, id, readFont1(tag, budget_));
            return true;
        }
        case DefineFont2: case DefineFont3: {
            uint16_t id = tag.u16();
            define(tag, id, readFont23(tag, code == DefineFont2 ? 2 : 3, budget_));
            return true;
        }
        case DefineFontInfo: case DefineFontInfo2: {
            uint16_t id = tag.u16();
            auto it = movie_.dictionary.find(id);
            if (it == movie_.dictionary.end() || !std::holds_alternative<FontCharacter>(it->second)) {
                tag.skip(tag.remaining());
                return true;
            }
            FontCharacter updated = std::get<FontCharacter>(it->second);
            readFontInfo(tag, updated, code == DefineFontInfo2);
            it->second = std::move(updated);
            return true;
        }
        case DefineText: case DefineText2: {
            uint16_t id = tag.u16();
            define(tag, id, readStaticText(tag, code == DefineText2));
            tag.skip(tag.remaining());
            return true;
        }
        case DefineEditText: {
            uint16_t id = tag.u16();
            define(tag, id, readEditText(tag));
            return true;
        }
        default: return false;
        }
    }

    Movie& movie_;
    ReadBudget budget_;
};

} // namespace

ReadResult readMovie(std::span<const uint8_t> file, const QString& source)
{
    ReadResult result;
    std::shared_ptr<Movie> movie;
    try {
        if (file.size() < 8)
            throw FormatError(file.size() >= 3 && (file[0] == 'F' || file[0] == 'C') && file[1] == 'W' && file[2] == 'S'
                                  ? ReadError::TruncatedHeader : ReadError::NotAMovie,
                              file.size() < 3 ? "is too short to be a movie" : "is cut short in its header");
        bool compressed = file[0] == 'C';
        if (file[1] != 'W' || file[2] != 'S' || (file[0] != 'F' && file[0] != 'C' && file[0] != 'Z'))
            throw FormatError(ReadError::NotAMovie, "is not an SWF movie");
        if (file[0] == 'Z')
            throw FormatError(ReadError::UnsupportedCompression, "uses LZMA compression, which this player does not read");
        uint32_t declared = uint32_t(file[4]) | uint32_t(file[5]) << 8 | uint32_t(file[6]) << 16 | uint32_t(file[7]) << 24;
        size_t bodySize = declared >= 8 ? declared - 8 : 0;
        std::unique_ptr<uint8_t[]> inflated;
        std::vector<std::string> warnings;
        std::span<const uint8_t> body = file.subspan(8);
        if (compressed) {
            if (bodySize > maxMovieBytes)
                throw FormatError(ReadError::DeclaredSizeTooLarge,
                                  "declares " + std::to_string(declared) + " bytes, beyond the player's limit");
            body = inflateBody(body, bodySize, inflated, warnings);
        } else if (body.size() > maxMovieBytes) {
            throw FormatError(ReadError::DeclaredSizeTooLarge, "is larger than the player's limit");
        }
        // Shapes and their dictionary entries take about seven times their
        // bytes in the file; a store started near that grows in few steps.
        movie = std::make_shared<Movie>(std::clamp<size_t>(body.size() * 4, 16384, size_t(64) << 20));
        movie->source = source;
        movie->version = file[3];
        movie->compressed = compressed;
        movie->warnings = std::move(warnings);
        ByteReader in(body, "header");
        try {
            movie->stage = in.rect();
            movie->frameRate = in.u16() / 256.0;
            movie->declaredFrameCount = in.u16();
        } catch (const FormatError&) {
            throw FormatError(ReadError::TruncatedHeader, "is cut short in its header");
        }
        // Growing the dictionary one rehash at a time showed in load
        // profiles; room for a character per 128 bytes saves most of them.
        movie->dictionary.reserve(std::min<size_t>(body.size() / 128, 65536));
        MovieBuilder builder(*movie);
        builder.readTags(in, movie->timeline, false);
    } catch (const FormatError& e) {
        result.error = e.kind();
        result.message = e.what();
        return result;
    } catch (const std::bad_alloc&) {
        result.error = ReadError::TooComplex;
        result.message = "needs more memory than the player allows";
        return result;
    }
    result.movie = std::move(movie);
    return result;
}

std::shared_ptr<const Movie> loadMovieFile(const QString& path, ReadResult* detail)
{
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = ReadError::FileUnreadable;
        result.message = file.errorString().toStdString();
    } else if (file.size() > qint64(maxMovieBytes)) {
        result.error = ReadError::DeclaredSizeTooLarge;
        result.message = "is larger than the player's limit";
    } else {
        QByteArray bytes = file.readAll();
        result = readMovie({reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())}, path);
    }
    if (!result.movie)
        reportProblem(path, QString::fromStdString(result.message));
    if (detail)
        *detail = result;
    return result.movie;
}

} // namespace quirven::movie
