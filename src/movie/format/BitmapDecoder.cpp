/*
 * Turns bitmap characters into premultiplied ARGB QImages, or into a null image when anything
 * fails. Lossless data is inflated to exactly the size its header implies and expanded from
 * palette, 15-bit or 32-bit rows. JPEG data is rebuilt into one stream with the shared tables,
 * read by QImageReader, and given its inflated alpha plane when present. Data carrying a PNG or
 * GIF signature is read as it is.
 */
#include "movie/format/BitmapDecoder.h"

#include "movie/format/Inflate.h"

#include <QBuffer>
#include <QImageReader>

namespace quirven::movie {

namespace {

bool sizeAcceptable(int64_t w, int64_t h)
{
    // The product is taken in 64 bits; 8192 × 8192 passes the side limit, but its 67 million
    // pixels exceed the total.
    return w > 0 && h > 0 && w <= maxBitmapSide && h <= maxBitmapSide && w * h <= maxBitmapPixels;
}

QImage decodeLossless(const BitmapCharacter& b)
{
    if (!sizeAcceptable(b.width, b.height))
        return {};
    const bool alpha = b.encoding == BitmapCharacter::Encoding::LosslessWithAlpha;
    const int w = b.width, h = b.height;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    std::vector<uint8_t> pixels;
    if (b.losslessFormat == 3) {
        const size_t entry = alpha ? 4 : 3;
        // Rows are padded to four bytes, so width 5 gives stride 8.
        const size_t stride = (size_t(w) + 3) & ~size_t(3);
        const size_t paletteBytes = b.paletteSize * entry;
        if (!inflateExactly(b.data, pixels, paletteBytes + stride * h))
            return {};
        std::vector<uint32_t> palette(256, 0);
        // Unused palette slots stay zero, so indices past paletteSize read transparent black. Each
        // channel is held to its alpha, as a premultiplied pixel needs.
        for (size_t i = 0; i < b.paletteSize; ++i) {
            const uint8_t* p = &pixels[i * entry];
            // Palettes with alpha hold colours already multiplied by it.
            uint8_t a = alpha ? p[3] : 255;
            palette[i] = uint32_t(a) << 24 | uint32_t(std::min(p[0], a)) << 16 | uint32_t(std::min(p[1], a)) << 8
                | std::min(p[2], a);
        }
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
            const uint8_t* row = &pixels[paletteBytes + stride * y];
            for (int x = 0; x < w; ++x)
                line[x] = palette[row[x]];
        }
    } else if (b.losslessFormat == 4) {
        // Two bytes per pixel, big-endian, five bits per channel, with rows padded to four bytes.
        const size_t stride = (size_t(w) * 2 + 3) & ~size_t(3);
        if (!inflateExactly(b.data, pixels, stride * h))
            return {};
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
            const uint8_t* row = &pixels[stride * y];
            for (int x = 0; x < w; ++x) {
                unsigned v = row[2 * x] << 8 | row[2 * x + 1];
                // Five bits widen to eight by repeating the top bits below them: 31 gives 255 and
                // 16 gives 132.
                auto expand = [](unsigned c) { return (c << 3) | (c >> 2); };
                line[x] = 0xFF000000u | expand((v >> 10) & 31) << 16 | expand((v >> 5) & 31) << 8 | expand(v & 31);
            }
        }
    } else {
        // Four bytes per pixel, alpha first, with no row padding; without the alpha encoding the
        // alpha byte is ignored.
        if (!inflateExactly(b.data, pixels, size_t(w) * h * 4))
            return {};
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
            const uint8_t* p = &pixels[size_t(w) * 4 * y];
            for (int x = 0; x < w; ++x, p += 4) {
                uint8_t a = alpha ? p[0] : 255;
                line[x] = uint32_t(a) << 24 | uint32_t(std::min(p[1], a)) << 16 | uint32_t(std::min(p[2], a)) << 8
                    | std::min(p[3], a);
            }
        }
    }
    return image;
}

QImage decodeStream(const std::vector<uint8_t>& bytes)
{
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size comes from the header before any pixels are decoded, so an oversized image is
    // refused unread.
    QSize size = reader.size();
    if (!size.isValid() || !sizeAcceptable(size.width(), size.height()))
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void appendSegments(std::span<const uint8_t> in, std::vector<uint8_t>& out)
{
    size_t i = 0;
    while (i + 1 < in.size()) {
        if (in[i] != 0xFF) {
            ++i;
            continue;
        }
        uint8_t marker = in[i + 1];
        // A run of 0xFF bytes is fill: step one byte and look again.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // Start, end, TEM and restart markers carry no length and are dropped, so start and end
        // markers before the scan do not split the joined stream.
        if (marker == 0xD8 || marker == 0xD9 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (marker == 0xDA) { // the scan runs to the end of the data
            out.insert(out.end(), in.begin() + long(i), in.end());
            return;
        }
        if (i + 3 >= in.size())
            return;
        // The two-byte big-endian length counts itself but not the marker, so the segment runs
        // from i to i + 2 + length, cut at the input's end.
        size_t length = size_t(in[i + 2]) << 8 | in[i + 3];
        size_t end = std::min(in.size(), i + 2 + length);
        out.insert(out.end(), in.begin() + long(i), in.begin() + long(end));
        i = end;
    }
}

bool isJpeg(const std::vector<uint8_t>& d)
{
    // Only a PNG or GIF signature rules JPEG out; data under four bytes counts as JPEG.
    return !(d.size() >= 4 && ((d[0] == 0x89 && d[1] == 'P') || (d[0] == 'G' && d[1] == 'I' && d[2] == 'F')));
}

} // namespace

std::vector<uint8_t> joinJpegStreams(std::span<const uint8_t> tables, std::span<const uint8_t> image)
{
    std::vector<uint8_t> out{0xFF, 0xD8};
    out.reserve(tables.size() + image.size() + 4);
    appendSegments(tables, out);
    appendSegments(image, out);
    // An end marker is appended only when the copied scan does not already end with one.
    if (out.size() < 2 || out[out.size() - 2] != 0xFF || out.back() != 0xD9) {
        out.push_back(0xFF);
        out.push_back(0xD9);
    }
    return out;
}

QImage decodeBitmap(const BitmapCharacter& b, const std::vector<uint8_t>& jpegTables)
{
    switch (b.encoding) {
    case BitmapCharacter::Encoding::Lossless:
    case BitmapCharacter::Encoding::LosslessWithAlpha:
        return decodeLossless(b);
    case BitmapCharacter::Encoding::Jpeg:
    case BitmapCharacter::Encoding::JpegWithAlpha:
        break;
    }
    // A JPEG-tagged character holding PNG or GIF is decoded directly, and no alpha plane is
    // applied to it.
    if (!isJpeg(b.data))
        return decodeStream(b.data);
    std::span<const uint8_t> tables;
    if (b.usesSharedTables)
        tables = jpegTables;
    QImage image = decodeStream(joinJpegStreams(tables, b.data));
    if (image.isNull() || b.encoding != BitmapCharacter::Encoding::JpegWithAlpha || b.alphaData.empty())
        return image;
    std::vector<uint8_t> alpha;
    // The plane must inflate to exactly one byte per pixel; otherwise the colour image is returned
    // without it.
    if (!inflateExactly(b.alphaData, alpha, size_t(image.width()) * image.height()))
        return image;
    // The JPEG holds the colours already multiplied by the alpha plane; the
    // codec's rounding can leave one above its alpha, which a premultiplied
    // pixel cannot hold.
    const uint8_t* a = alpha.data();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, ++a) {
            uint32_t p = line[x];
            auto under = [a](uint32_t c) { return std::min<uint32_t>(c & 0xFF, *a); };
            line[x] = uint32_t(*a) << 24 | under(p >> 16) << 16 | under(p >> 8) << 8 | under(p);
        }
    }
    return image;
}

} // namespace quirven::movie
