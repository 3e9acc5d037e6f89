#include "platform/PageWindow.h"

#include "platform/Twips.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <map>
#include <tuple>

namespace quirven::platform {

namespace {
// The frame of the platform the layouts were drawn on: a fixed single border
// and a caption bar.
const QMargins DrawnForFrame(3, 30, 3, 3);

// Page moves load the same few backgrounds again and again: each is shrunk
// once for the scale its screen needs.
QImage shrunkBackground(const QImage& picture, QSize size)
{
    constexpr std::size_t KeptBackgrounds = 8;
    static std::map<std::tuple<qint64, int, int>, QImage> shrunk;
    const auto key = std::make_tuple(picture.cacheKey(), size.width(), size.height());
    if (const auto found = shrunk.find(key); found != shrunk.end())
        return found->second;
    if (shrunk.size() >= KeptBackgrounds)
        shrunk.clear();
    return shrunk[key] = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The screen the user last took a page to: the next page opens there.
QPointer<QScreen> chosenScreen;
} // namespace

PageWindow::PageWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setAutoFillBackground(false);
    setCursor(Qt::ArrowCursor);
    installEventFilter(this);
    if (chosenScreen)
        setScreen(chosenScreen);
}

void PageWindow::setBackgroundPicture(const QImage& picture)
{
    background_ = picture;
    showControlsAtScale();
}

void PageWindow::addShape(const Shape& shape)
{
    shapes_.push_back(shape);
    update();
}

void PageWindow::placeControl(QWidget& control, const QRect& layoutPlace)
{
    layoutPlaces_.insert(&control, {&control, layoutPlace});
    control.setGeometry(scale_.shown(layoutPlace));
}

void PageWindow::moveControl(QWidget& control, QPoint layoutTopLeft)
{
    QRect place = layoutPlaceOf(control);
    place.moveTopLeft(layoutTopLeft);
    placeControl(control, place);
}

QRect PageWindow::layoutPlaceOf(const QWidget& control) const
{
    const auto placed = layoutPlaces_.constFind(&control);
    return placed == layoutPlaces_.cend() ? control.geometry() : placed->place;
}

void PageWindow::drawInLayoutPixels(QPainter& painter, const QWidget& control) const
{
    scale_.drawInLayoutPixels(painter, layoutPlaceOf(control).topLeft(), control.pos());
}

void PageWindow::setClientSizeTwips(int width, int height)
{
    const QMargins frame = frameMargins();
    outerWidthPx_ = twipsToPixels(width) + frame.left() + frame.right();
    outerHeightPx_ = twipsToPixels(height) + frame.top() + frame.bottom();
    applyOuterSize();
    move(centredLeft(), y());
}

QMargins PageWindow::frameMargins() const
{
    if (isVisible() && windowHandle())
        return windowHandle()->frameMargins();
    return DrawnForFrame;
}

void PageWindow::setTop(int twips)
{
    topPx_ = twipsToPixels(twips);
    applyOuterSize();
    move(x(), shownTop());
}

void PageWindow::setWidth(int twips)
{
    outerWidthPx_ = twipsToPixels(twips);
    applyOuterSize();
    move(centredLeft(), y());
}

void PageWindow::setHeight(int twips)
{
    outerHeightPx_ = twipsToPixels(twips);
    applyOuterSize();
}

int PageWindow::topTwips() const
{
    const int shownFromTop = frameGeometry().top() - placementArea().top();
    return pixelsToTwips(int(std::lround(shownFromTop / scale_.factor())));
}

int PageWindow::widthTwips() const
{
    return pixelsToTwips(outerWidthPx_);
}

int PageWindow::heightTwips() const
{
    return pixelsToTwips(outerHeightPx_);
}

QRect PageWindow::placementArea() const
{
    // With no screen at all (every monitor unplugged) the page is taken to fit.
    const QScreen* shownOn = screen();
    return shownOn ? shownOn->availableGeometry() : QRect(0, 0, outerWidthPx_, topPx_ + outerHeightPx_);
}

void PageWindow::applyOuterSize()
{
    // The outer size is the page's; the client is what the frame leaves of
    // it, in layout pixels, shown at whatever scale lets the whole fit.
    const QMargins frame = frameMargins();
    appliedFrame_ = frame;
    const QSize layoutClient(outerWidthPx_ - frame.left() - frame.right(),
                             outerHeightPx_ - frame.top() - frame.bottom());
    const PageScale fitting = PageScale::fitting(layoutClient, topPx_, frame, placementArea());
    if (fitting != scale_) {
        scale_ = fitting;
        showControlsAtScale();
    }
    setFixedSize(scale_.shown(layoutClient));
}

void PageWindow::showControlsAtScale()
{
    for (const Placed& placed : std::as_const(layoutPlaces_))
        placed.control->setGeometry(scale_.shown(placed.place));
    shownBackground_ = scale_.isIdentity() || background_.isNull()
                           ? background_
                           : shrunkBackground(background_, scale_.shown(background_.size()));
    update();
}

int PageWindow::centredLeft() const
{
    const QRect area = placementArea();
    const int outerWidth = width() + appliedFrame_.left() + appliedFrame_.right();
    return area.left() + (area.width() - outerWidth) / 2;
}

int PageWindow::shownTop() const
{
    return placementArea().top() + scale_.shown(topPx_);
}

void PageWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!followsScreen_) {
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &PageWindow::fitScreen);
    }
    followFrame();
}

void PageWindow::fitScreen()
{
    // A page the user takes to another screen may need another scale there;
    // it is resized in place. The size asked for again also tells the window
    // manager the fixed size in that screen's device pixels.
    chosenScreen = windowHandle()->screen();
    applyOuterSize();
}

void PageWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    followFrame();
}

void PageWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        followFrame();
}

void PageWindow::followFrame()
{
    // The window manager adds its frame some time after the window is shown;
    // Qt learns of it by the time the window is moved or activated. Until
    // then the page is placed again with each frame Qt reports. Once it stands
    // where the page put it with a real frame, it is the user's: a frame that
    // changes later (a screen of another scale, another theme) moves nothing.
    if (placed_)
        return;
    const QMargins frame = frameMargins();
    if (frame != appliedFrame_) {
        applyOuterSize();
        move(centredLeft(), shownTop());
    }
    placed_ = isVisible() && !frame.isNull();
}

void PageWindow::paintEvent(QPaintEvent* event)
{
    // The controls on the page cut holes in the region to paint; under such
    // a clip Qt's raster engine blends span by span on its thread pool, which
    // costs a page move more than the whole picture. One rectangle at a time
    // it copies rows on this thread.
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        painter.fillRect(rect, Qt::white);
        if (!shownBackground_.isNull())
            painter.drawImage(QPoint(0, 0), shownBackground_);
    }
    painter.setClipping(false);
    scale_.drawInLayoutPixels(painter, QPoint(0, 0), QPoint(0, 0));
    for (const Shape& shape : shapes_)
        shape.paint(painter);
}

void PageWindow::mouseMoveEvent(QMouseEvent*)
{
    if (onMouseMove)
        onMouseMove();
}

void PageWindow::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    // A child on its way out is no longer a widget: it is known by address only.
    if (event->removed())
        layoutPlaces_.remove(event->child());
}

bool PageWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    const auto* move = static_cast<QMouseEvent*>(event);
    // A window of its own over the page (a message) keeps its moves.
    if (move->buttons() == Qt::NoButton || (watched != this && static_cast<QWidget*>(watched)->isWindow()))
        return false;
    // While a button is held Qt hands every move to whatever took the press,
    // even off the page. The pages' MouseMove belongs to what lies under the
    // pointer: a control, the bare page, or nothing off the window.
    const QPointF at = mapFromGlobal(move->globalPosition());
    if (!rect().contains(at.toPoint()))
        return true;
    QWidget* under = childAt(at.toPoint());
    while (under && under->parentWidget() != this)
        under = under->parentWidget();
    if (!under)
        under = this;
    if (under == watched)
        return false;
    // Without buttons, so that this filter lets it through.
    QMouseEvent passed(QEvent::MouseMove, under->mapFrom(this, at), move->globalPosition(), Qt::NoButton,
                       Qt::NoButton, move->modifiers());
    QCoreApplication::sendEvent(under, &passed);
    return true;
}

void PageWindow::closeEvent(QCloseEvent* event)
{
    // The page decides what closing means (it unloads, and the program ends);
    // the window itself is destroyed by that unload.
    event->ignore();
    if (onClose)
        onClose();
}

} // namespace quirven::platform
