// A hover image that cannot be read: the image keeps its picture, one line
// names the file on standard error, and the page goes on working.
#include "IndexPageFixture.h"

#include <QFile>

namespace quirven::testing::index {
namespace {

struct BadFile {
    const char* name;
    // The bytes written over the real file, from its real bytes; none means
    // the file is removed.
    QByteArray (*spoil)(const QByteArray& real);
};

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * i));
    return bytes;
}

const BadFile BadFiles[] = {
    {"Missing", nullptr},
    {"Empty", [](const QByteArray&) { return QByteArray(); }},
    {"TruncatedPixels", [](const QByteArray& real) { return real.left(real.size() / 2); }},
    {"TruncatedHeader", [](const QByteArray& real) { return real.left(20); }},
    {"NotABmp", [](const QByteArray&) { return QByteArray("<html>EJE3B</html>\n"); }},
    {"HugeSize", [](const QByteArray& real) {
         QByteArray hostile = real;
         hostile.replace(18, 4, littleEndian32(0x7fffffff));
         hostile.replace(22, 4, littleEndian32(0x7fffffff));
         return hostile;
     }},
    {"PixelsPastTheEnd", [](const QByteArray& real) {
         QByteArray hostile = real;
         hostile.replace(10, 4, littleEndian32(0x7ffffff0));
         return hostile;
     }},
};

class IndexBadHoverImage : public IndexPageTest, public ::testing::WithParamInterface<BadFile> {
protected:
    void spoilHoverImageOfE3()
    {
        const QString path = content.path("Botones/EJE3B.bmp");
        QFile real(path);
        ASSERT_TRUE(real.open(QIODevice::ReadOnly));
        const QByteArray bytes = real.readAll();
        real.close();
        if (GetParam().spoil)
            content.write("Botones/EJE3B.bmp", GetParam().spoil(bytes));
        else
            content.remove("Botones/EJE3B.bmp");
    }
};

TEST_P(IndexBadHoverImage, ImageKeepsItsPictureAndOneLineNamesTheFile)
{
    spoilHoverImageOfE3();
    const QImage before = shown("E3");

    const QStringList lines = errorLinesOf([&] {
        moveOver("E3");
        moveTo(centreOf("E3") + QPoint(4, 4));
    });

    EXPECT_EQ(shown("E3"), before);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("EJE3B.bmp"))) << lines[0].toStdString();

    // The program goes on: the other images and the reset still work.
    moveOver("E2");
    EXPECT_EQ(shown("E2"), file("Botones/EJE2B.bmp"));
    moveTo(BarePage);
    EXPECT_EQ(shown("E2"), file("Botones/EJE2A.bmp"));
    EXPECT_EQ(shown("E3"), file("Botones/EJE3A.bmp"));
    EXPECT_EQ(current().name(), std::string("Form3"));
    EXPECT_FALSE(programEnded);
}

INSTANTIATE_TEST_SUITE_P(Index, IndexBadHoverImage, ::testing::ValuesIn(BadFiles),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace quirven::testing::index
