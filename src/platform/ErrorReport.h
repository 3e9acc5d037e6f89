#pragma once

#include <QString>

namespace quirven::platform {

// One plain line on standard error.
void reportError(const QString& message);

// The same, but only the first time for a given file in this run: a hover
// handler may ask for a missing image hundreds of times a minute. Safe from
// any thread.
void reportFileErrorOnce(const QString& file, const QString& problem);

} // namespace quirven::platform
