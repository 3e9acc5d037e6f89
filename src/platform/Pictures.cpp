/*
 * Checks a BMP file's bytes against its own header before Qt decodes them, and loads a picture by
 * content path. checkBmp reads the header fields little-endian through readU16 and readU32. It
 * rejects sizes and offsets the file cannot hold, and returns a reason or an empty string.
 * LoadPicture resolves the path and caps the file size before reading anything. It then runs
 * checkBmp and only after that decodes with QImage, reporting each failure through
 * reportFileErrorOnce and returning no picture.
 */
#include "platform/Pictures.h"

#include "platform/ContentPath.h"
#include "platform/ErrorReport.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace quirven::platform {

namespace {

constexpr qint64 FileHeaderSize = 14;
// Compared with the size on disk before readAll, so a file over this limit is never read into
// memory.
constexpr qint64 MaxBmpFileSize = 64 * 1024 * 1024;
constexpr std::int64_t MaxBmpSide = 8192;

// Little-endian, as BMP stores its fields; the caller must already have checked that four bytes
// exist at the offset.
std::uint32_t readU32(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t readU16(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return std::uint16_t(p[0] | p[1] << 8);
}

} // namespace

QString checkBmp(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("the file is empty");
    // 26 bytes hold the 14-byte file header plus the 12-byte OS/2 info header, the smallest header
    // read below.
    if (bytes.size() < FileHeaderSize + 12 || !bytes.startsWith("BM"))
        return QStringLiteral("not a BMP picture");

    const std::uint32_t pixelOffset = readU32(bytes, 10);
    const std::uint32_t infoSize = readU32(bytes, 14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    if (infoSize == 12) { // the old OS/2 header
        width = readU16(bytes, 18);
        height = readU16(bytes, 20);
        bitCount = readU16(bytes, 24);
    } else if (infoSize >= 40 && bytes.size() >= FileHeaderSize + 40) {
        // Width and height are signed here; a negative height marks rows stored from top to
        // bottom, which llabs folds into a plain row count below.
        width = std::int32_t(readU32(bytes, 18));
        height = std::int32_t(readU32(bytes, 22));
        bitCount = readU16(bytes, 28);
        compression = readU32(bytes, 30);
    } else {
        return QStringLiteral("truncated BMP header");
    }

    height = std::llabs(height);
    if (width <= 0 || height == 0 || width > MaxBmpSide || height > MaxBmpSide)
        return QStringLiteral("BMP size %1 x %2 out of range").arg(width).arg(height);
    if (pixelOffset > std::uint64_t(bytes.size()))
        return QStringLiteral("truncated BMP: pixels start past the end of the file");

    // Uncompressed rows are padded to four bytes; the file must hold them all.
    constexpr std::uint32_t BI_RGB = 0;
    constexpr std::uint32_t BI_BITFIELDS = 3;
    if (compression == BI_RGB || compression == BI_BITFIELDS) {
        // Each row is padded to a multiple of four bytes. Width 100 at 24 bits gives (2400 + 31) /
        // 32 = 75 words, or 300 bytes, so 50 rows starting at offset 54 need 15054 bytes in the
        // file.
        const std::int64_t stride = ((width * bitCount + 31) / 32) * 4;
        if (std::int64_t(pixelOffset) + stride * height > bytes.size())
            return QStringLiteral("truncated BMP: %1 bytes, the header needs %2")
                .arg(bytes.size())
                .arg(std::int64_t(pixelOffset) + stride * height);
    }
    return {};
}

std::optional<QImage> LoadPicture(const QString& contentPath)
{
    const QString path = resolveContentPath(contentPath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reportFileErrorOnce(path, QStringLiteral("cannot open the picture (") + file.errorString() + ')');
        return std::nullopt;
    }
    if (file.size() > MaxBmpFileSize) {
        reportFileErrorOnce(path, QStringLiteral("picture file too large"));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (const QString problem = checkBmp(bytes); !problem.isEmpty()) {
        reportFileErrorOnce(path, problem);
        return std::nullopt;
    }
    QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull()) {
        reportFileErrorOnce(path, QStringLiteral("unreadable BMP picture"));
        return std::nullopt;
    }
    return image;
}

} // namespace quirven::platform
