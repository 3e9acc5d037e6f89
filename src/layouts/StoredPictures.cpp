/*
 * Supplies the pictures and icons that pages name. The hand cursor is painted from a character
 * grid; every other name is loaded as a PNG from the :/pictures/ resources. Each picture and icon
 * is built on its first request and then kept in a function-local hash. storedIcon goes through
 * storedPicture, so an icon named hand-cursor is the drawn hand too.
 */
#include "layouts/StoredPictures.h"

#include <QHash>
#include <QPixmap>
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

// Paints the grid cell by cell: '#' becomes opaque black, '.' opaque white, and any other
// character keeps the transparent fill.
QImage drawHand()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new ARGB32 image holds no set pixels, so this fill is what makes unpainted cells
    // transparent.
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
    // A function-local static: the grid is painted once, on the first call.
    static const QImage hand = drawHand();
    return hand;
}

namespace {

// Decoded once and held in the form the raster engine draws without
// converting, so that no paint converts it again.
QImage decodeForDrawing(const QString& name)
{
    // A missing resource gives a null QImage.
    const QImage decoded(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
    return decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

} // namespace

const QImage& storedPicture(const char* name)
{
    // Checked before the cache, so hand-cursor never reaches the resources or the hash.
    if (std::strcmp(name, "hand-cursor") == 0)
        return handCursorPicture();
    // Keyed by name. The first request decodes the picture; later ones return the stored one, and
    // a failed load is stored as well.
    static QHash<QString, QImage> decoded;
    const QString key = QString::fromLatin1(name);
    auto found = decoded.find(key);
    if (found == decoded.end())
        found = decoded.insert(key, decodeForDrawing(key));
    return *found;
}

// Builds one pixmap-backed icon per name from storedPicture and caches it the same way.
const QIcon& storedIcon(const char* name)
{
    static QHash<QString, QIcon> icons;
    const QString key = QString::fromLatin1(name);
    auto found = icons.find(key);
    if (found == icons.end())
        found = icons.insert(key, QIcon(QPixmap::fromImage(storedPicture(name))));
    return *found;
}

} // namespace quirven::layouts
