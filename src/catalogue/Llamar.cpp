#include "catalogue/Llamar.h"

#include "platform/DocumentOpener.h"

namespace quirven::catalogue {

void LLAMAR(const QString& fullPath)
{
    // The opener reports a missing document or a failed start on standard
    // error itself; a list page has nothing to add and nothing to undo.
    platform::OpenDocument(fullPath);
}

} // namespace quirven::catalogue
