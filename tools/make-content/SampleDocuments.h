#pragma once

#include <QString>

namespace quirven::content {

// Writes pdf/ with every paper document the catalogue's titles name: a small
// one-page PDF that shows the title's caption, at the exact relative path of
// the title (blanks, hyphens, ampersands and accented letters included).
// Returns false, with one line on standard error, when a file cannot be
// written.
bool writeSampleDocuments(const QString& contentRoot);

} // namespace quirven::content
