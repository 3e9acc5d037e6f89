#include "make-content/SampleDocuments.h"

namespace quirven::content {

void writeSampleDocuments(const QString&)
{
}

} // namespace quirven::content
