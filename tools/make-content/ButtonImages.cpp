/*
 * Draws the sample button pictures and saves them as BMP files under a Botones folder. Each button
 * comes as a pair, a plain picture and a hover picture: a round menu globe, three 41-pixel
 * navigation signs, six axis images and a keynote image. The drawing helpers return images in
 * memory, and saveBmp writes each one after creating its folder.
 */
#include "make-content/ButtonImages.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

namespace quirven::content {

namespace {

bool saveBmp(const QImage& image, const QString& file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Converting to 24-bit RGB drops any alpha, so the BMP carries colour only.
    return image.convertToFormat(QImage::Format_RGB888).save(file, "BMP");
}

// A round menu button: a globe that lights up under the mouse.
QImage menuButton(bool hover)
{
    QImage image(89, 89, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred up and left of the circle's centre (44, 44), the gradient lights the globe from the
    // upper left.
    QRadialGradient shade(32, 30, 60);
    shade.setColorAt(0, hover ? QColor(255, 230, 120) : QColor(150, 220, 150));
    shade.setColorAt(1, hover ? QColor(230, 120, 0) : QColor(0, 130, 60));
    painter.setBrush(shade);
    painter.setPen(QPen(hover ? QColor(150, 70, 0) : QColor(0, 90, 40), 2));
    painter.drawEllipse(QRectF(6, 6, 76, 76));
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    painter.setBrush(Qt::NoBrush);
    // A narrow ellipse and three horizontal lines in translucent white draw the globe's meridian
    // and parallels.
    painter.drawEllipse(QRectF(28, 6, 32, 76));
    painter.drawLine(QPointF(8, 44), QPointF(80, 44));
    painter.drawLine(QPointF(14, 26), QPointF(74, 26));
    painter.drawLine(QPointF(14, 62), QPointF(74, 62));
    return image;
}

enum class Glyph { House, Back, Forward };

// The white sign on a navigation button, inside its 41 x 41 pixels.
QPolygonF glyphOutline(Glyph glyph)
{
    switch (glyph) {
    case Glyph::House:
        // Points run round the outline in order; the roof peak sits at x 20.5, the middle of the
        // 41-pixel width.
        return QPolygonF({{20.5, 9}, {32, 20}, {28, 20}, {28, 31}, {13, 31}, {13, 20}, {9, 20}});
    case Glyph::Back:
        return QPolygonF({{10, 20.5}, {22, 10}, {22, 16}, {31, 16}, {31, 25}, {22, 25}, {22, 31}});
    case Glyph::Forward:
        // Forward is Back mirrored about x 20.5: each x becomes 41 − x, so 10 becomes 31 and 22
        // becomes 19.
        return QPolygonF({{31, 20.5}, {19, 10}, {19, 16}, {10, 16}, {10, 25}, {19, 25}, {19, 31}});
    }
    return {};
}

// A 41 x 41 navigation button; the hover image is brighter and ringed.
QImage navigationButton(Glyph glyph, bool hover)
{
    QImage image(41, 41, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(14, 12, 28);
    shade.setColorAt(0, hover ? QColor(255, 200, 120) : QColor(120, 200, 255));
    shade.setColorAt(1, hover ? QColor(220, 90, 0) : QColor(0, 80, 160));
    painter.setBrush(shade);
    painter.setPen(QPen(hover ? QColor(255, 0, 0) : QColor(0, 50, 110), hover ? 2.5 : 1.5));
    // The 38-pixel circle starting at 1.5 leaves a margin so the 2.5-pixel hover ring stays inside
    // the image.
    painter.drawEllipse(QRectF(1.5, 1.5, 38, 38));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(glyphOutline(glyph));
    return image;
}

// An axis or keynote image of the index page; the hover image is framed in red.
QImage axisImage(QSize size, const QString& title, QColor colour, bool hover)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), hover ? colour.lighter(130) : colour);
    painter.setPen(QPen(hover ? QColor(255, 0, 0) : colour.darker(170), hover ? 6 : 3));
    painter.setBrush(Qt::NoBrush);
    // The frame is inset by 4 pixels and is width − 9 by height − 10, so a 177 x 186 image gets a
    // 168 x 176 frame from (4, 4) to (172, 180).
    painter.drawRoundedRect(QRectF(4, 4, size.width() - 9, size.height() - 10), 14, 14);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text is centred and word-wrapped across the whole image, and the newline in the keynote
    // title splits it onto two lines.
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, title);
    return image;
}

} // namespace

bool writePlainBmp(const QString& file, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return saveBmp(image, file);
}

void writeButtonImages(const QString& contentRoot)
{
    const QString dir = contentRoot + QStringLiteral("/Botones/");
    saveBmp(menuButton(false), dir + QStringLiteral("B1.bmp"));
    saveBmp(menuButton(true), dir + QStringLiteral("B2.bmp"));
    saveBmp(navigationButton(Glyph::House, false), dir + QStringLiteral("MENU1.bmp"));
    saveBmp(navigationButton(Glyph::House, true), dir + QStringLiteral("MENU2.bmp"));
    saveBmp(navigationButton(Glyph::Back, false), dir + QStringLiteral("A1.bmp"));
    saveBmp(navigationButton(Glyph::Back, true), dir + QStringLiteral("A2.bmp"));
    saveBmp(navigationButton(Glyph::Forward, false), dir + QStringLiteral("AD1.bmp"));
    saveBmp(navigationButton(Glyph::Forward, true), dir + QStringLiteral("AD2.bmp"));

    // One colour per axis, indexed by axis − 1, so EJE3A and EJE3B share the third colour.
    const QColor axisColours[6] = {{30, 110, 190}, {140, 60, 160}, {200, 90, 30},
                                   {40, 140, 70},  {190, 40, 60},  {20, 130, 130}};
    for (int axis = 1; axis <= 6; ++axis) {
        const QString title = QStringLiteral("EJE %1").arg(axis);
        saveBmp(axisImage({177, 186}, title, axisColours[axis - 1], false),
                dir + QStringLiteral("EJE%1A.bmp").arg(axis));
        saveBmp(axisImage({177, 186}, title, axisColours[axis - 1], true),
                dir + QStringLiteral("EJE%1B.bmp").arg(axis));
    }
    saveBmp(axisImage({176, 178}, QStringLiteral("MAGIS-\nTRALES"), QColor(170, 130, 20), false),
            dir + QStringLiteral("MAGISTRALES.bmp"));
    saveBmp(axisImage({176, 178}, QStringLiteral("MAGIS-\nTRALES"), QColor(170, 130, 20), true),
            dir + QStringLiteral("MAGISTRALES2.bmp"));
}

} // namespace quirven::content
