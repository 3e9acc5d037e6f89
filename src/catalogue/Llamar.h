#pragma once

#include <QString>

namespace quirven::catalogue {

// Opening a paper: the full path (AppFolder followed by the document's
// relative path) goes to the desktop's opener, which is not waited for and
// whose outcome the page does not look at. Nothing on the page changes.
void LLAMAR(const QString& fullPath);

} // namespace quirven::catalogue
