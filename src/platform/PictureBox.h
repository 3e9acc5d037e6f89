#pragma once

#include "platform/Control.h"

#include <QImage>

#include <optional>

namespace quirven::platform {

// A borderless picture box: its picture drawn unscaled from the top-left
// corner, clipped to the box, over the box's background colour.
class PictureBox : public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows the picture at once. No picture (a file that could not be read)
    // keeps the one shown.
    void setPicture(const std::optional<QImage>& picture);
    const QImage& picture() const { return picture_; }

    void setBackColor(const QColor& colour);

    Handler onLostFocus;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage picture_;
    QColor back_ = Qt::white;
};

} // namespace quirven::platform
