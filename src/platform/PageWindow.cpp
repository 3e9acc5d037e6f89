#include "platform/PageWindow.h"

#include "platform/Twips.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>

namespace quirven::platform {

namespace {
// The frame of the platform the layouts were drawn on: a fixed single border
// and a caption bar.
const QMargins DrawnForFrame(3, 30, 3, 3);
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
}

void PageWindow::setBackgroundPicture(const QImage& picture)
{
    background_ = picture;
    update();
}

void PageWindow::addShape(const Shape& shape)
{
    shapes_.push_back(shape);
    update();
}

void PageWindow::setClientSizeTwips(int width, int height)
{
    const QSize client(twipsToPixels(width), twipsToPixels(height));
    const QMargins frame = frameMargins();
    outerWidthPx_ = client.width() + frame.left() + frame.right();
    outerHeightPx_ = client.height() + frame.top() + frame.bottom();
    setFixedSize(client);
    centreHorizontally();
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
    move(x(), topPx_);
}

void PageWindow::setWidth(int twips)
{
    outerWidthPx_ = twipsToPixels(twips);
    applyOuterSize();
    centreHorizontally();
}

void PageWindow::setHeight(int twips)
{
    outerHeightPx_ = twipsToPixels(twips);
    applyOuterSize();
}

int PageWindow::topTwips() const
{
    return pixelsToTwips(frameGeometry().top());
}

int PageWindow::widthTwips() const
{
    return pixelsToTwips(outerWidthPx_);
}

int PageWindow::heightTwips() const
{
    return pixelsToTwips(outerHeightPx_);
}

void PageWindow::applyOuterSize()
{
    const QMargins frame = frameMargins();
    appliedFrame_ = frame;
    setFixedSize(outerWidthPx_ - frame.left() - frame.right(),
                 outerHeightPx_ - frame.top() - frame.bottom());
}

int PageWindow::centredLeft() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return x();
    return screen->geometry().left() + (screen->geometry().width() - outerWidthPx_) / 2;
}

void PageWindow::centreHorizontally()
{
    move(centredLeft(), y());
}

void PageWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followFrame();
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
    // Qt learns of it by the time the window is moved or activated. Keep the outer size and the top edge that the
    // page asked for in terms of the real frame.
    const QMargins frame = frameMargins();
    if (frame == appliedFrame_)
        return;
    appliedFrame_ = frame;
    applyOuterSize();
    move(centredLeft(), topPx_);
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
        if (!background_.isNull())
            painter.drawImage(QPoint(0, 0), background_);
    }
    painter.setClipping(false);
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
}

bool PageWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    const auto* move = static_cast<QMouseEvent*>(event);
    if (move->buttons() == Qt::NoButton)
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
