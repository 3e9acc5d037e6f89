#pragma once

#include "platform/ControlEvents.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace quirven::platform {

// An opaque label: plain text, left-aligned, wrapped at word boundaries
// inside its fixed box.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    void setForeColor(const QColor& colour);
    const QColor& foreColor() const { return fore_; }
    void setBackColor(const QColor& colour);

    // How captions are laid out in their box; the fit check uses the same.
    static int textFlags() { return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap; }

    Handler onClick;
    Handler onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click is no new press: one Click only.
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    ClickTracker click_;
};

} // namespace quirven::platform
