#include "AllPages.h"

#include "catalogue/CataloguePages.h"
#include "pages/MoviePages.h"
#include "shell/Navigator.h"
#include "shell/ShellPages.h"

namespace quirven {

void registerAllPages()
{
    shell::Navigator& navigator = shell::Navigator::instance();
    shell::registerShellPages(navigator);
    pages::registerMoviePages(navigator);
    catalogue::registerCataloguePages(navigator);
    navigator.checkTargets();
}

} // namespace quirven
