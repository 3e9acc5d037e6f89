/*
 * Works out the single factor by which a page is shrunk to fit its screen: fitting picks it, the
 * shown overloads round layout pixels to shown pixels, and drawInLayoutPixels gives a painter the
 * same mapping.
 */
#include "platform/PageScale.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quirven::platform {

namespace {
// However small the screen, a page stays large enough to be read and used.
constexpr double SmallestFactor = 0.25;
} // namespace

PageScale PageScale::fitting(QSize layoutClient, int layoutTop, QMargins frame, QRect available)
{
    const int roomWidth = available.width() - frame.left() - frame.right();
    const int roomHeight = available.height() - frame.top() - frame.bottom();
    // A negative top counts as zero, so a window starting above the area asks for no extra room.
    const int layoutHeight = std::max(layoutTop, 0) + layoutClient.height();
    if (layoutClient.width() <= roomWidth && layoutHeight <= roomHeight)
        return PageScale();
    if (layoutClient.isEmpty())
        return PageScale();
    // Half a pixel short of the room, so that rounding to whole pixels never
    // takes the page past the edge.
    const double across = (roomWidth - 0.5) / layoutClient.width();
    // A window below the top keeps a whole pixel in hand; room 699 high, top 100 and client 800
    // give (699 - 1) / 900 ≈ 0.776, then clamped to 0.25..1.
    const double down = (roomHeight - (layoutTop > 0 ? 1.0 : 0.5)) / layoutHeight;
    return PageScale(std::clamp(std::min(across, down), SmallestFactor, 1.0));
}

int PageScale::shown(int layoutPixels) const
{
    if (isIdentity())
        return layoutPixels;
    return int(std::lround(layoutPixels * factor_));
}

QSize PageScale::shown(QSize layout) const
{
    return QSize(shown(layout.width()), shown(layout.height()));
}

QRect PageScale::shown(const QRect& layout) const
{
    const int left = shown(layout.left());
    const int top = shown(layout.top());
    // Far edges are mapped and subtracted: at 0.5 a box at 3 of width 3 becomes left lround(1.5) =
    // 2, right lround(3.0) = 3, width 1.
    return QRect(left, top, shown(layout.left() + layout.width()) - left,
                 shown(layout.top() + layout.height()) - top);
}

void PageScale::drawInLayoutPixels(QPainter& painter, QPoint layoutOrigin, QPoint shownOrigin) const
{
    if (isIdentity()) {
        if (layoutOrigin != shownOrigin)
            painter.translate(layoutOrigin - shownOrigin);
        return;
    }
    painter.translate(layoutOrigin.x() * factor_ - shownOrigin.x(), layoutOrigin.y() * factor_ - shownOrigin.y());
    painter.scale(factor_, factor_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace quirven::platform
