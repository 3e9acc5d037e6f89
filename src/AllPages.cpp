#include "AllPages.h"

#include "catalogue/CataloguePages.h"
#include "movie/format/ProblemReport.h"
#include "pages/MoviePages.h"
#include "platform/ErrorReport.h"
#include "shell/Navigator.h"
#include "shell/ShellPages.h"

namespace quirven {

void registerAllPages()
{
    // A bad movie is reported as every other bad file of the program: once.
    movie::setProblemReporter(platform::reportFileErrorOnce);
    shell::Navigator& navigator = shell::Navigator::instance();
    shell::registerShellPages(navigator);
    pages::registerMoviePages(navigator);
    catalogue::registerCataloguePages(navigator);
    navigator.checkPageNames();
}

} // namespace quirven
