#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace quirven::platform {

// The window a document's problem is shown over, asked when there is one to
// show: the user may have gone to another page while the opener ran.
using WindowOnScreen = std::function<QWidget*()>;

// Hands a document, named by a content path, to the desktop's default
// application for it, and returns at once. A missing document, an opener
// that cannot be started or one that ends in failure gives one line on
// standard error and a message window over the window then on screen.
void OpenDocument(const QString& contentPath, WindowOnScreen windowOnScreen);

} // namespace quirven::platform
