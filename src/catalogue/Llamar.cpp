#include "catalogue/Llamar.h"

#include "platform/DocumentOpener.h"
#include "platform/PageWindow.h"
#include "shell/Navigator.h"

namespace quirven::catalogue {

namespace {

QWidget* pageOnScreen()
{
    const shell::Page* page = shell::Navigator::instance().current();
    return page ? page->window() : nullptr;
}

} // namespace

void LLAMAR(const QString& fullPath)
{
    // The opener tells the user itself when the document cannot be opened;
    // the page has nothing to add and nothing to undo.
    platform::OpenDocument(fullPath, pageOnScreen);
}

} // namespace quirven::catalogue
