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
// does not exist, each component is matched in any letter case and any
// Unicode normalisation form. Where a component matches nothing, the path is
// the part found, as it is on disk, and the rest as built.
QString resolveContentPath(const QString& contentPath);

// At start-up: when none of the content's folders (movies, button images,
// documents) is in AppFolder, one line says so and names the folder. Each
// missing file is still reported when a page needs it.
void reportMissingContentFolders();

} // namespace quirven::platform
