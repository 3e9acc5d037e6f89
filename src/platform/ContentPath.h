#pragma once

#include <QString>

namespace quirven::platform {

// The folder that holds the program, with no separator at its end except
// at the root. Content paths are AppFolder() followed by a backslash path.
QString AppFolder();

// Tests run the pages against a content folder of their own.
void setAppFolderForTesting(const QString& folder);

// Turns a content path as the pages build it ("/opt/q" + "\Botones\B1.bmp")
// into a native path: backslashes become slashes and, where the exact name
// does not exist, each component is matched without regard to letter case.
// Returns the path with slashes even when nothing matches.
QString resolveContentPath(const QString& contentPath);

} // namespace quirven::platform
