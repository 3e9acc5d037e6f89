#include "shell/ShellPages.h"

#include "shell/Cover.h"
#include "shell/Navigator.h"

namespace quirven::shell {

void registerShellPages(Navigator& navigator)
{
    // The program opens on the cover.
    static constexpr char CoverPage[] = "Form1";
    navigator.registerPage(CoverPage, [] { return std::make_unique<Cover>(); }, Cover::targets());
    navigator.setStartPage(CoverPage);
}

} // namespace quirven::shell
