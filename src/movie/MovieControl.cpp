#include "movie/MovieControl.h"

#include "movie/MovieRenderer.h"
#include "movie/format/Reader.h"
#include "movie/render/QtPainting.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quirven::movie {

MovieControl::MovieControl(const MovieSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings), loop_(settings.loop), clock_(new QTimer(this))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    clock_->setTimerType(Qt::PreciseTimer);
    connect(clock_, &QTimer::timeout, this, &MovieControl::advanceFrame);
}

namespace {

// One page is on screen at a time and each shows a movie control of nearly
// the same size, so the frame buffer of the control just destroyed serves the
// next one. Several megabytes made afresh on every page move would leave the
// allocator holding freed memory it does not give back.
QImage& spareFrame()
{
    static QImage spare;
    return spare;
}

void keepAsSpare(QImage& frame)
{
    if (!frame.isNull())
        spareFrame() = std::exchange(frame, QImage());
}

QImage frameBuffer(QSize size)
{
    QImage& spare = spareFrame();
    if (spare.size() == size && spare.isDetached())
        return std::exchange(spare, QImage());
    return QImage(size, QImage::Format_ARGB32_Premultiplied);
}

} // namespace

MovieControl::~MovieControl()
{
    keepAsSpare(frame_);
}

void MovieControl::clear()
{
    clock_->stop();
    player_.reset();
    renderer_.reset();
    model_.reset();
    keepAsSpare(frame_);
    frameStale_ = true;
}

void MovieControl::setMovie(const QString& movie)
{
    movie_ = movie;
    clear();
    if (!movie.isEmpty()) {
        const QString path = resolver_ ? resolver_(movie) : movie;
        model_ = loadMovieFile(path); // a failure is reported there, once
        if (model_) {
            player_ = std::make_unique<MoviePlayer>(model_, loop_);
            renderer_ = std::make_unique<MovieRenderer>(model_);
            followPlayer();
        }
    }
    update();
}

void MovieControl::startClock()
{
    if (!model_)
        return;
    // Rates of 0 or beyond what a screen shows are held to a sane clock.
    double rate = model_->frameRate > 0 ? std::clamp(model_->frameRate, 1.0, 120.0) : 12.0;
    clock_->start(int(std::lround(1000.0 / rate)));
}

void MovieControl::setLoop(bool loop)
{
    loop_ = loop;
    if (!player_)
        return;
    player_->setLoop(loop);
    // A movie held on its last frame by Loop False runs on once looping is allowed.
    if (loop && !player_->root().isPlaying() && player_->root().currentFrame() + 1 == player_->root().frameCount())
        player_->root().play();
    followPlayer();
}

void MovieControl::advanceFrame()
{
    if (!player_)
        return;
    if (player_->advance())
        showNewFrame();
    followPlayer();
}

void MovieControl::showNewFrame()
{
    frameStale_ = true;
    update();
}

void MovieControl::followPlayer()
{
    // At rest nothing runs: the clock ticks only while a tick can still
    // change the stage, and whatever sets the movie going starts it again.
    if (player_ && player_->canChange()) {
        if (!clock_->isActive())
            startClock();
    } else {
        clock_->stop();
    }
}

void MovieControl::play()
{
    if (!player_)
        return;
    player_->root().play();
    followPlayer();
}

void MovieControl::pause()
{
    if (!player_)
        return;
    player_->root().stop();
    followPlayer();
}

void MovieControl::rewind()
{
    if (!player_)
        return;
    player_->rewind();
    player_->root().stop();
    showNewFrame();
    followPlayer();
}

void MovieControl::forward()
{
    stepTo(player_ ? int(player_->root().currentFrame()) + 1 : 0);
}

void MovieControl::back()
{
    stepTo(player_ ? int(player_->root().currentFrame()) - 1 : 0);
}

void MovieControl::stepTo(int frame)
{
    if (!player_)
        return;
    const uint32_t before = player_->root().currentFrame();
    if (frame >= 0)
        player_->root().gotoFrame(uint32_t(frame));
    player_->root().stop();
    if (player_->root().currentFrame() != before)
        showNewFrame();
    followPlayer();
}

int MovieControl::currentFrame() const
{
    return player_ ? int(player_->root().currentFrame()) + 1 : 0;
}

bool MovieControl::isPlaying() const
{
    return player_ && player_->root().isPlaying();
}

bool MovieControl::clockRunning() const
{
    return clock_->isActive();
}

QRectF MovieControl::stageRect() const
{
    if (!model_)
        return {};
    double w = model_->stage.width() / StageTwipsPerPixel, h = model_->stage.height() / StageTwipsPerPixel;
    if (w <= 0 || h <= 0)
        return {};
    // "ShowAll", the only scale the pages use: the whole stage, aspect kept, centred.
    double scale = std::min(width() / w, height() / h);
    return QRectF((width() - w * scale) / 2, (height() - h * scale) / 2, w * scale, h * scale);
}

void MovieControl::renderFrame()
{
    // Drawn in the screen's own pixels: on a desktop that Qt scales, a frame
    // drawn at the control's size would be enlarged, and blurred, afterwards.
    const double pixelRatio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * pixelRatio).toSize();
    if (frame_.size() != pixels || frame_.devicePixelRatio() != pixelRatio) {
        frame_ = frameBuffer(pixels);
        frame_.setDevicePixelRatio(pixelRatio);
        frameStale_ = true;
    }
    if (!frameStale_ || frame_.isNull())
        return;
    frame_.fill(Qt::transparent);
    QRectF stage = stageRect();
    double scale = pixelRatio * stage.width() / (model_->stage.width() / StageTwipsPerPixel);
    QTransform toDevice = MovieRenderer::stageTransform(*model_, scale) *
                          QTransform::fromTranslate(pixelRatio * stage.x(), pixelRatio * stage.y());
    const bool antialias = settings_.quality != Quality::Low;
    renderer_->render(*player_, frame_, toDevice, antialias);
    frameStale_ = false;
}

void MovieControl::paintEvent(QPaintEvent* event)
{
    const bool transparent = settings_.windowMode == WindowMode::Transparent;
    QColor background;
    if (!transparent)
        background = model_ ? model_->background.toQColor() : QColor(Qt::white);
    if (model_)
        renderFrame();
    paintFrameOnWidget(*this, event->region(), model_ ? frame_ : QImage(), QPoint(0, 0), background);
}

void MovieControl::mouseMoveEvent(QMouseEvent* event)
{
    // The movie takes moves over its rectangle; the page behind sees none.
    event->accept();
}

void MovieControl::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (!settings_.menu)
        return;
    QMenu menu(this);
    QAction* playAction = menu.addAction(tr("Play"));
    playAction->setCheckable(true);
    playAction->setChecked(isPlaying());
    QAction* loopAction = menu.addAction(tr("Loop"));
    loopAction->setCheckable(true);
    loopAction->setChecked(loop_);
    menu.addSeparator();
    QAction* rewindAction = menu.addAction(tr("Rewind"));
    QAction* forwardAction = menu.addAction(tr("Forward"));
    QAction* backAction = menu.addAction(tr("Back"));
    for (QAction* a : menu.actions())
        a->setEnabled(hasMovie() || a == loopAction);
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == playAction)
        playAction->isChecked() ? play() : pause();
    else if (chosen == loopAction)
        setLoop(loopAction->isChecked());
    else if (chosen == rewindAction)
        rewind();
    else if (chosen == forwardAction)
        forward();
    else if (chosen == backAction)
        back();
}

void MovieControl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followPlayer();
}

void MovieControl::hideEvent(QHideEvent* event)
{
    // A hidden control (its page unloaded or covered) keeps no clock running.
    clock_->stop();
    QWidget::hideEvent(event);
}

} // namespace quirven::movie
