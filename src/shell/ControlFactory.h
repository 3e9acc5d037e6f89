#pragma once

#include "layouts/LayoutTypes.h"

#include <QCursor>
#include <QFont>
#include <QObject>
#include <QWidget>

namespace quirven::platform {
class PageWindow;
}

namespace quirven::shell {

QColor toColor(layouts::Rgb rgb);
QFont layoutFont(const layouts::FontSpec& face);
const QCursor& HandCursor();

// A control's place and size on its page, in layout pixels.
QRect placeOf(const layouts::ControlLayout& control);

// Builds one control of a layout on a page window. Shapes are painted by the
// window itself and give no object; so do controls of no known kind.
QObject* buildControl(const layouts::ControlLayout& control, platform::PageWindow& window);

} // namespace quirven::shell
