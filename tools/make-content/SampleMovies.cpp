#include "make-content/SampleMovies.h"

namespace quirven::content {

void writeSampleMovies(const QString&)
{
}

} // namespace quirven::content
