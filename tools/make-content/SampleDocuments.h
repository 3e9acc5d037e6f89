#pragma once

#include <QString>

namespace quirven::content {

// Writes pdf/ with every paper document the catalogue's titles name.
void writeSampleDocuments(const QString& contentRoot);

} // namespace quirven::content
