#pragma once

#include "platform/ControlEvents.h"
#include "platform/Shape.h"

#include <QImage>
#include <QMargins>
#include <QWidget>

#include <vector>

namespace quirven::platform {

// The top-level window of one page: fixed border, caption and close box,
// white background or a background picture drawn from the top-left corner,
// shapes drawn on its surface. Its MouseMove comes only over the bare page:
// every control takes the moves over itself, with a mouse button held too.
class PageWindow : public QWidget {
    Q_OBJECT
public:
    PageWindow();

    void setBackgroundPicture(const QImage& picture);
    void addShape(const Shape& shape);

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
    void applyOuterSize();
    void centreHorizontally();
    int centredLeft() const;
    void followFrame();

    QImage background_;
    std::vector<Shape> shapes_;
    int outerWidthPx_ = 0;
    int outerHeightPx_ = 0;
    int topPx_ = 0;
    QMargins appliedFrame_;
};

} // namespace quirven::platform
