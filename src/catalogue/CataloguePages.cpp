/*
 * Registers the axis index page as Form3, together with the pages its clicks lead to, and then
 * every paper list page.
 */
#include "catalogue/CataloguePages.h"

#include "catalogue/IndexPage.h"
#include "catalogue/PaperListPages.h"
#include "shell/Navigator.h"

namespace quirven::catalogue {

void registerCataloguePages(shell::Navigator& navigator)
{
    navigator.registerPage("Form3", [] { return makeIndexPage(); }, indexPageTargets());
    registerPaperListPages(navigator);
}

} // namespace quirven::catalogue
