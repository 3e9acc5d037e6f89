#pragma once

#include <QString>

namespace quirven::platform {

// Hands a document, named by a content path, to the desktop's default
// application for it, and returns at once. A missing document, or an opener
// that cannot be started, gives one line on standard error.
void OpenDocument(const QString& contentPath);

} // namespace quirven::platform
