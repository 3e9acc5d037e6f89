#pragma once

#include <QString>

namespace quirven::catalogue {

// Opening a paper: the full path (AppFolder followed by the document's
// relative path) goes to the desktop's opener, which is not waited for.
// Nothing on the page changes; a document that cannot be opened is said in a
// message window over the page on screen.
void LLAMAR(const QString& fullPath);

} // namespace quirven::catalogue
