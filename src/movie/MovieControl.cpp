#include "movie/MovieControl.h"

#include <QPainter>

namespace quirven::movie {

MovieControl::MovieControl(const MovieSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings), loop_(settings.loop)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
}

MovieControl::~MovieControl() = default;

void MovieControl::setMovie(const QString& movie)
{
    movie_ = movie;
    update();
}

void MovieControl::setLoop(bool loop)
{
    loop_ = loop;
}

void MovieControl::paintEvent(QPaintEvent*)
{
    if (settings_.wmode == QLatin1String("Transparent"))
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

} // namespace quirven::movie
