#include "movie/format/ProblemReport.h"

#include <atomic>
#include <cstdio>

namespace quirven::movie {

namespace {

void writeLine(const QString& file, const QString& problem)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(file), qUtf8Printable(problem));
    std::fflush(stderr);
}

std::atomic<ProblemReporter> installed{writeLine};

} // namespace

void setProblemReporter(ProblemReporter reporter)
{
    installed.store(reporter ? reporter : writeLine);
}

void reportProblem(const QString& file, const QString& problem)
{
    // A movie read from memory has no file name to give.
    installed.load()(file.isEmpty() ? QStringLiteral("movie") : file, problem);
}

} // namespace quirven::movie
