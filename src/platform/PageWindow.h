#pragma once

#include "platform/ControlEvents.h"
#include "platform/PageScale.h"
#include "platform/Shape.h"

#include <QHash>
#include <QImage>
#include <QMargins>
#include <QWidget>

#include <vector>

class QPainter;

namespace quirven::platform {

// The top-level window of one page: fixed border, caption and close box,
// white background or a background picture drawn from the top-left corner,
// shapes drawn on its surface. Its MouseMove comes only over the bare page:
// every control takes the moves over itself, with a mouse button held too.
//
// Everything on the page is placed in layout pixels; where the page with its
// frame does not fit its screen, the window shows it all at one smaller scale.
class PageWindow : public QWidget {
    Q_OBJECT
public:
    PageWindow();

    void setBackgroundPicture(const QImage& picture);
    void addShape(const Shape& shape);

    // A control of the page at its layout place, shown at the page's scale.
    void placeControl(QWidget& control, const QRect& layoutPlace);
    void moveControl(QWidget& control, QPoint layoutTopLeft);
    QRect layoutPlaceOf(const QWidget& control) const;
    // Makes a painter on one of the page's controls draw in the control's
    // layout pixels.
    void drawInLayoutPixels(QPainter& painter, const QWidget& control) const;
    const PageScale& scale() const { return scale_; }

    // The client area the layout gives, in twips.
    void setClientSizeTwips(int width, int height);

    // Top edge and outer size in twips, as the pages set them.
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;

    // The frame the window manager adds; before the window is shown, the
    // frame the layouts were drawn for.
    QMargins frameMargins() const;

    Handler onMouseMove;
    Handler onClose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect placementArea() const;
    void applyOuterSize();
    void showControlsAtScale();
    int centredLeft() const;
    int shownTop() const;
    void followFrame();
    void fitScreen();

    QImage background_;
    QImage shownBackground_;
    std::vector<Shape> shapes_;
    struct Placed {
        QWidget* control;
        QRect place;  // layout pixels
    };
    QHash<const QObject*, Placed> layoutPlaces_;
    PageScale scale_;
    int outerWidthPx_ = 0;
    int outerHeightPx_ = 0;
    int topPx_ = 0;
    QMargins appliedFrame_;
    // Once the window stands where the page put it with the frame the window
    // manager gave it, its place is the user's.
    bool placed_ = false;
    bool followsScreen_ = false;
};

} // namespace quirven::platform
