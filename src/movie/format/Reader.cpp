#include "movie/format/Reader.h"

#include "movie/format/ByteReader.h"
#include "movie/format/Inflate.h"
#include "movie/format/MovieBuilder.h"
#include "movie/format/ProblemReport.h"

#include <QFile>

namespace quirven::movie {

namespace {

// The body goes straight into room of its declared size, left uncleared:
// the stream fills what is read, and clearing a megabyte first showed.
// A stream that breaks part way gives the movie that came before the
// break; `damage` then says what the viewer misses.
std::span<const uint8_t> inflateBody(std::span<const uint8_t> compressed, size_t declared,
                                     std::unique_ptr<uint8_t[]>& room, std::string& damage)
{
    room = std::make_unique_for_overwrite<uint8_t[]>(declared);
    Inflated inflated = inflateInto(compressed, std::span<uint8_t>(room.get(), declared));
    if (inflated.damaged) {
        if (inflated.produced == 0)
            throw FormatError(ReadError::BadCompressedData, "has corrupt compressed data");
        if (inflated.produced < declared)
            damage = "has corrupt compressed data after " + std::to_string(inflated.produced) + " of its "
                + std::to_string(declared) + " bytes; what follows is not shown";
    }
    return {room.get(), inflated.produced};
}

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
        std::string damage;
        std::span<const uint8_t> body = file.subspan(8);
        if (compressed) {
            if (bodySize > maxMovieBytes)
                throw FormatError(ReadError::DeclaredSizeTooLarge,
                                  "declares " + std::to_string(declared) + " bytes, beyond the player's limit");
            body = inflateBody(body, bodySize, inflated, damage);
        } else if (body.size() > maxMovieBytes) {
            throw FormatError(ReadError::DeclaredSizeTooLarge, "is larger than the player's limit");
        }
        // Shapes and their dictionary entries take about seven times their
        // bytes in the file; a store started near that grows in few steps.
        movie = std::make_shared<Movie>(std::clamp<size_t>(body.size() * 4, 16384, size_t(64) << 20));
        movie->source = source;
        movie->version = file[3];
        movie->compressed = compressed;
        result.message = std::move(damage);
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
        readTagsInto(*movie, in);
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
    if (!result.message.empty())
        reportProblem(path, QString::fromStdString(result.message));
    if (detail)
        *detail = result;
    return result.movie;
}

} // namespace quirven::movie
