#include "layouts/StoredPictures.h"

#include <QHash>
#include <QString>

#include <cstring>

namespace quirven::layouts {

namespace {

// 32 x 32, '#' black outline, '.' white hand, blank transparent. The tip of
// the index finger is the hot spot (17, 3).
const char* const HandRows[32] = {
    "                                ",
    "                                ",
    "                ##              ",
    "               #..#             ",
    "               #..#             ",
    "               #..#             ",
    "               #..#             ",
    "               #..###           ",
    "               #..#..###        ",
    "               #..#..#..##      ",
    "               #..#..#..#.#     ",
    "           ##  #........#..#    ",
    "          #..# #...........#    ",
    "          #...##...........#    ",
    "           #...#...........#    ",
    "            #..............#    ",
    "            #..............#    ",
    "             #.............#    ",
    "             #............#     ",
    "              #...........#     ",
    "              #...........#     ",
    "               #.........#      ",
    "               #.........#      ",
    "               ###########      ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
};

QImage drawHand()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const char cell = HandRows[y][x];
            if (cell == '#')
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
            else if (cell == '.')
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    return image;
}

} // namespace

const QImage& handCursorPicture()
{
    static const QImage hand = drawHand();
    return hand;
}

const QImage& storedPicture(const char* name)
{
    if (std::strcmp(name, "hand-cursor") == 0)
        return handCursorPicture();
    static QHash<QString, QImage> decoded;
    const QString key = QString::fromLatin1(name);
    auto found = decoded.find(key);
    if (found == decoded.end())
        found = decoded.insert(key, QImage(QStringLiteral(":/pictures/") + key + QStringLiteral(".png")));
    return *found;
}

} // namespace quirven::layouts
