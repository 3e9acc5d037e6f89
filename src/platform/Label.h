#pragma once

#include "platform/Control.h"

#include <QColor>
#include <QString>

namespace quirven::platform {

// An opaque label: plain text, left-aligned, wrapped at word boundaries
// inside its fixed box.
class Label : public Control {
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
};

} // namespace quirven::platform
