/*
 * Tests that LoadPicture reads a written BMP, and that both checkBmp and LoadPicture refuse
 * damaged or foreign bytes. The refusal test takes the bytes from goodBmp and changes them case by
 * case. A missing file must be reported only once on standard error, however often it is asked
 * for.
 */
#include "support/ContentFolder.h"

#include "make-content/ButtonImages.h"
#include "platform/Pictures.h"

#include <QFile>
#include <gtest/gtest.h>

using quirven::platform::checkBmp;
using quirven::platform::LoadPicture;

namespace {

QByteArray goodBmp(const quirven::testing::ContentFolder& content)
{
    // The 41 by 41 red picture is written into the content folder and read back. The refusal test
    // uses these bytes as its starting point.
    quirven::content::writePlainBmp(content.path("good.bmp"), {41, 41}, Qt::red);
    QFile file(content.path("good.bmp"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(Pictures, ReadsA24BitBmp)
{
    quirven::testing::ContentFolder content;
    goodBmp(content);
    // The path is given with backslashes, and LoadPicture must still find the file.
    const auto picture = LoadPicture(content.root() + "\\good.bmp");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(41, 41));
    // Pixel (20, 20) is the centre of a 41-pixel side.
    EXPECT_EQ(picture->pixel(20, 20), qRgb(255, 0, 0));
}

TEST(Pictures, RefusesWhatIsNoWholeBmp)
{
    quirven::testing::ContentFolder content;
    const QByteArray good = goodBmp(content);
    QByteArray hugeSides = good;
    // Bytes 18 to 21 are the BMP width field, here set to 0x7fffffff. Bytes 10 and 11 below are
    // the low half of the pixel-data offset, set to 0xffff so that it points beyond the file.
    hugeSides[18] = char(0xff);
    hugeSides[19] = char(0xff);
    hugeSides[20] = char(0xff);
    hugeSides[21] = char(0x7f);
    QByteArray pixelsPastTheEnd = good;
    pixelsPastTheEnd[10] = char(0xff);
    pixelsPastTheEnd[11] = char(0xff);

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n", 8) + good.mid(8)},
        {"cut in the header", good.left(20)},
        {"cut in the pixels", good.left(good.size() - 100)},
        {"sides out of range", hugeSides},
        {"pixels start past the end", pixelsPastTheEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(checkBmp(c.bytes).isEmpty());
        content.write("bad.bmp", c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadPicture(content.path("bad.bmp")));
        QFile::remove(content.path("bad.bmp"));
        testing::internal::GetCapturedStderr();
    }
    EXPECT_TRUE(checkBmp(good).isEmpty());
}

TEST(Pictures, AMissingFileIsReportedOnceOnStandardError)
{
    quirven::testing::ContentFolder content;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadPicture(content.root() + "\\Botones\\A2.bmp"));
    EXPECT_FALSE(LoadPicture(content.root() + "\\Botones\\A2.bmp"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Botones/A2.bmp"), std::string::npos) << err;
    // Two failed loads of one path must leave exactly one newline, and it must be the last
    // character.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

} // namespace
