#include "shell/ShellPages.h"

#include "shell/Cover.h"
#include "shell/Navigator.h"

namespace quirven::shell {

void registerShellPages(Navigator& navigator)
{
    navigator.registerPage(Cover::Name, [] { return std::make_unique<Cover>(); }, Cover::targets());
    // The program opens on the cover.
    navigator.setStartPage(Cover::Name);
}

} // namespace quirven::shell
