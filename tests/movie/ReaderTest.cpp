// The reader against bytes cut from real movies and against malformed files.
#include "MovieBytes.h"
#include "MovieFiles.h"

#include "movie/format/ByteReader.h"
#include "movie/format/TagReaders.h"
#include "swfwriter/SwfWriter.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace quirven::movie;
using namespace quirven::movie::test;
using quirven::swfwriter::Color;
using quirven::swfwriter::ShapeBuilder;
using quirven::swfwriter::SwfWriter;

namespace {

struct HeaderCase {
    const char* origin;
    TwipsRect stage;
    double frameRate;
    uint16_t frameCount;
    std::string bytes; // the body's first bytes: stage, rate, count
};

// Headers of corpus files: a stage rect with 13- and 15-bit fields, rates
// with and without a fraction byte.
const HeaderCase headerCases[] = {
    {"color-transform-add80", {0, 300, 0, 300}, 1.0, 1, "50 00 96 00 09 60 00 01 01 00"},
    {"gradient-ratios", {0, 4000, 0, 3000}, 30.0, 1, "68 00 1f 40 00 05 dc 00 00 1e 01 00"},
    {"simple_shapes_gradients_radial", {0, 11000, 0, 8000}, 24.0, 1, "78 00 05 5f 00 00 0f a0 00 00 18 01 00"},
    {"hand-made 12.5 fps", {0, 300, 0, 300}, 12.5, 7, "50 00 96 00 09 60 80 0c 07 00"},
};

class HeaderFields : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderFields, ReadFromRealBytes)
{
    const HeaderCase& c = GetParam();
    auto body = hex(c.bytes);
    std::vector<uint8_t> file{'F', 'W', 'S', 8};
    uint32_t length = uint32_t(body.size() + 8);
    for (int i = 0; i < 4; ++i)
        file.push_back(uint8_t(length >> (8 * i)));
    file.insert(file.end(), body.begin(), body.end());
    auto result = read(file);
    ASSERT_TRUE(result.movie) << result.message;
    EXPECT_EQ(result.movie->stage, c.stage);
    EXPECT_DOUBLE_EQ(result.movie->frameRate, c.frameRate);
    EXPECT_EQ(result.movie->declaredFrameCount, c.frameCount);
    EXPECT_EQ(result.movie->timeline.frameCount(), 1u) << "a body without ShowFrame still has one frame";
}

INSTANTIATE_TEST_SUITE_P(Corpus, HeaderFields, ::testing::ValuesIn(headerCases));

struct PlaceCase {
    const char* origin;
    PlaceObject expected;
    std::string bytes; // a PlaceObject2 body
};

PlaceObject place(uint16_t depth, uint16_t id, Matrix m, bool hasColors, ColorTransform cx)
{
    PlaceObject p;
    p.depth = depth;
    p.hasCharacter = id != 0;
    p.characterId = id;
    p.hasMatrix = true;
    p.matrix = m;
    p.hasColorTransform = hasColors;
    p.colorTransform = cx;
    return p;
}

const PlaceCase placeCases[] = {
    // Add terms of 80 in 8-bit fields (alpha too), no multiply terms.
    {"color-transform-add80", place(1, 2, {}, true, ColorTransform{256, 256, 256, 256, 80, 80, 80, 80}),
     "0e 01 00 02 00 00 a1 41 41 41 40"},
    // A translation only: 0x14 bits of 800 twips.
    {"duplicate-depth-7", place(1, 11, Matrix{1, 0, 0, 1, 400, 400}, false, {}), "26 01 00 0b 00 14 c8 32 00 62 00"},
};

class PlaceFields : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceFields, ReadFromRealBytes)
{
    const PlaceCase& c = GetParam();
    auto bytes = hex(c.bytes);
    ByteReader in(bytes, "test");
    PlaceObject p = readPlaceObject(in, 2);
    EXPECT_EQ(p.depth, c.expected.depth);
    EXPECT_EQ(p.characterId, c.expected.characterId);
    EXPECT_EQ(p.matrix, c.expected.matrix);
    EXPECT_EQ(p.hasColorTransform, c.expected.hasColorTransform);
    if (c.expected.hasColorTransform) {
        EXPECT_EQ(p.colorTransform, c.expected.colorTransform);
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, PlaceFields, ::testing::ValuesIn(placeCases));

TEST(BitFields, SignedFieldsExtendTheirTopBit)
{
    auto bytes = hex("f0 0f");
    ByteReader in(bytes);
    EXPECT_EQ(in.signedBits(4), -1);
    EXPECT_EQ(in.signedBits(4), 0);
    EXPECT_EQ(in.bits(8), 0x0Fu);
    EXPECT_EQ(in.signedBits(0), 0) << "a zero-width field reads nothing";
    EXPECT_THROW(in.bits(1), FormatError);
}

// Fields of every width from 1 to 32 bits, across the reader's eight-byte
// loads, a realignment to whole bytes and the slower tail of the span.
TEST(BitFields, EveryWidthReadsBackAcrossLoadsAndRealignment)
{
    quirven::swfwriter::BitWriter w;
    std::vector<std::pair<uint32_t, unsigned>> fields;
    uint32_t seed = 12345;
    for (int round = 0; round < 3; ++round)
        for (unsigned width = 1; width <= 32; ++width) {
            seed = seed * 1664525u + 1013904223u;
            uint32_t value = width == 32 ? seed : seed & ((1u << width) - 1);
            fields.emplace_back(value, width);
            w.bits(value, width);
        }
    w.u8(0xA5);
    w.bits(5, 3);
    auto bytes = w.data();
    ByteReader in(bytes);
    for (auto [value, width] : fields)
        ASSERT_EQ(in.bits(width), value) << width << " bits";
    EXPECT_EQ(in.u8(), 0xA5) << "a whole byte after the fields starts where they end";
    EXPECT_EQ(in.bits(3), 5u);
    EXPECT_EQ(in.bits(5), 0u);
    EXPECT_TRUE(in.atEnd());
    EXPECT_THROW(in.bits(1), FormatError);
}

// A red square shown in a first frame.
SwfWriter squareShown()
{
    SwfWriter w(2000, 2000);
    ShapeBuilder square;
    square.fills({quirven::swfwriter::FillSpec::solid(Color{255, 0, 0})}).style(0, 1, 0).rectangle(0, 0, 400, 400);
    w.defineShape(1, square);
    quirven::swfwriter::Placement p;
    p.characterId = 1;
    w.place(p);
    w.showFrame();
    return w;
}

// A small valid movie the malformed cases below are cut from.
std::vector<uint8_t> smallMovie(bool compressed)
{
    return squareShown().bytes(compressed);
}

struct MalformedCase {
    const char* name;
    ReadError expected;
    std::vector<uint8_t> bytes;
};

std::vector<MalformedCase> malformedCases()
{
    std::vector<MalformedCase> cases;
    auto plain = smallMovie(false);
    auto packed = smallMovie(true);

    cases.push_back({"empty", ReadError::NotAMovie, {}});
    cases.push_back({"a PNG", ReadError::NotAMovie, hex("89 50 4e 47 0d 0a 1a 0a 00 00")});
    cases.push_back({"LZMA-compressed", ReadError::UnsupportedCompression, hex("5a 57 53 0d 00 10 00 00 00 00")});
    cases.push_back({"signature only", ReadError::TruncatedHeader, hex("46 57 53 08 20")});
    cases.push_back({"no stage rect", ReadError::TruncatedHeader, hex("46 57 53 08 0a 00 00 00 78 00")});

    auto huge = packed;
    huge[4] = 0xFF; huge[5] = 0xFF; huge[6] = 0xFF; huge[7] = 0x7F; // about 2 GB declared
    cases.push_back({"compressed, declaring 2 GB", ReadError::DeclaredSizeTooLarge, huge});

    auto corrupt = packed;
    for (size_t i = 8; i < corrupt.size(); ++i)
        corrupt[i] ^= 0x5A;
    cases.push_back({"compressed stream of garbage", ReadError::BadCompressedData, corrupt});

    // After the 12 header bytes of a 2000-twips stage, a tag claims 64 KB.
    const size_t firstTag = 8 + 12;
    auto longTag = std::vector<uint8_t>(plain.begin(), plain.begin() + firstTag);
    for (uint8_t b : hex("bf 00 ff ff 00 00 01 02"))
        longTag.push_back(b);
    cases.push_back({"tag longer than the file", ReadError::TagPastEnd, longTag});

    auto cutFile = plain;
    cutFile.resize(firstTag + 6);
    cases.push_back({"file cut inside a tag", ReadError::TagPastEnd, cutFile});

    // The shape tag's length shrunk to 5: its records run past the tag.
    SwfWriter w(2000, 2000);
    w.tag(32, hex("01 00 50 00 96 00 09 60 00"));
    cases.push_back({"shape cut short inside its tag", ReadError::RecordPastTag, w.bytes()});

    SwfWriter badFill(2000, 2000);
    badFill.tag(32, hex("01 00 00 01 77 00 00"));
    cases.push_back({"unknown fill style type", ReadError::BadCharacter, badFill.bytes()});

    SwfWriter badBitmap(2000, 2000);
    badBitmap.tag(20, hex("02 00 09 01 00 01 00 78 9c"));
    cases.push_back({"unknown lossless format", ReadError::BadCharacter, badBitmap.bytes()});
    return cases;
}

class MalformedFile : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedFile, GivesItsOwnError)
{
    const MalformedCase& c = GetParam();
    auto result = read(c.bytes);
    EXPECT_FALSE(result.movie);
    EXPECT_EQ(result.error, c.expected) << result.message;
    EXPECT_FALSE(result.message.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedFile, ::testing::ValuesIn(malformedCases()),
                         [](const auto& tested) {
                             std::string n = tested.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// A second-form morph line: widths 1 to 2 px, no start cap, round join, no
// close and a square end cap, then its two colours. The sixteen bits of
// flags are those of the later line style form, colours follow at once.
TEST(MorphLineStyle, FlagsTakeSixteenBitsAndTheEndCapIsRead)
{
    auto bytes = hex("00 00 00 00 00 13000000"  // four empty rects, flags, offset to the end edges
                     "00 01 1400 2800 40 06"    // no fills; one line: widths, flags
                     "ff000080 0000ff40"        // start and end colours
                     "01 2200 00 00");          // start edges (line 1 chosen), end edges
    ByteReader in(bytes, "test");
    ReadBudget budget;
    MorphShapeCharacter morph = readMorphShape(in, 2, budget);
    ASSERT_EQ(morph.lines.size(), 1u);
    const LineStyle& start = morph.lines[0].start;
    const LineStyle& end = morph.lines[0].end;
    EXPECT_EQ(start.startCap, CapStyle::None);
    EXPECT_EQ(start.join, JoinStyle::Round);
    EXPECT_EQ(start.endCap, CapStyle::Square);
    EXPECT_EQ(end.endCap, CapStyle::Square);
    EXPECT_EQ(start.width, 20);
    EXPECT_EQ(end.width, 40);
    EXPECT_EQ(start.color, (Rgba{255, 0, 0, 128}));
    EXPECT_EQ(end.color, (Rgba{0, 0, 255, 64}));
    EXPECT_TRUE(in.atEnd());
}

TEST(UnknownTags, AreKeptAndSkipped)
{
    SwfWriter w(2000, 2000);
    w.tag(777 % 1024, hex("01 02 03"));
    w.tag(15, hex("aa bb")); // a sound event: not played
    w.showFrame();
    auto result = read(w.bytes());
    ASSERT_TRUE(result.movie) << result.message;
    ASSERT_EQ(result.movie->unknownTags.size(), 2u);
    EXPECT_EQ(result.movie->unknownTags[0].code, 777 % 1024);
    EXPECT_EQ(result.movie->unknownTags[0].length, 3u);
    EXPECT_EQ(result.movie->timeline.frameCount(), 1u);
}

TEST(LaterVersions, AreAccepted)
{
    // Version numbers above 8 and the flag for a later script engine.
    SwfWriter w(2000, 2000, 24, 37);
    w.tag(69, hex("08 00 00 00"));
    w.showFrame();
    for (bool compressed : {false, true}) {
        auto result = read(w.bytes(compressed));
        ASSERT_TRUE(result.movie) << result.message;
        EXPECT_EQ(result.movie->version, 37);
        EXPECT_EQ(result.movie->compressed, compressed);
    }
}

// A compressed movie whose stream breaks where its first frame ends: the
// stream up to there is flushed whole, and the bytes after it begin a
// block of a type that does not exist.
std::vector<uint8_t> movieBrokenAfterItsFirstFrame()
{
    SwfWriter w = squareShown();
    const size_t firstFrameEnds = w.bytes(false, 2).size() - 2; // before the End tag
    quirven::swfwriter::Placement p;
    p.characterId = 1;
    p.depth = 2;
    w.place(p);
    w.showFrame();
    std::vector<uint8_t> plain = w.bytes(false, 2);

    std::vector<uint8_t> file(plain.begin(), plain.begin() + 8);
    file[0] = 'C';
    z_stream z{};
    deflateInit(&z, 6);
    std::vector<uint8_t> packed(compressBound(uLong(plain.size())) + 64);
    z.next_in = plain.data() + 8;
    z.avail_in = uInt(firstFrameEnds - 8);
    z.next_out = packed.data();
    z.avail_out = uInt(packed.size());
    deflate(&z, Z_FULL_FLUSH);
    packed.resize(packed.size() - z.avail_out);
    deflateEnd(&z);
    file.insert(file.end(), packed.begin(), packed.end());
    file.insert(file.end(), {0xff, 0xff, 0xff, 0xff});
    return file;
}

class DamagedMovieFile : public MovieFileTest {};

TEST_F(DamagedMovieFile, ShowsWhatCameBeforeABreakInItsCompressedDataAndSaysSo)
{
    const QString path = write(QStringLiteral("broken.swf"), movieBrokenAfterItsFirstFrame());
    testing::internal::CaptureStderr();
    auto movie = loadMovieFile(path);
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->timeline.frames.size(), 1u);
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith(path + QStringLiteral(": has corrupt compressed data after "))) << err.toStdString();
}

TEST(LoadMovieFile, NamesTheFileOnStandardError)
{
    testing::internal::CaptureStderr();
    auto movie = loadMovieFile(QStringLiteral("/nonexistent/QUIRVEN.swf"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(movie);
    EXPECT_NE(err.find("/nonexistent/QUIRVEN.swf"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

} // namespace
