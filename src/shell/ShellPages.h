#pragma once

namespace quirven::shell {

class Navigator;

// The pages the shell itself owns: the cover, where the program starts.
void registerShellPages(Navigator& navigator);

} // namespace quirven::shell
