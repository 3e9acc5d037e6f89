#pragma once

#include <QString>

namespace quirven::movie {

// Where the player's complaints about a movie file go: a file that gives no
// movie, a bitmap that will not decode. The movie module has no say in how
// the program words its errors, so the program installs its own reporter;
// until one is installed each problem is one line "FILE: problem" on
// standard error, which suits the tools.
//
// Problems may come from the threads frames are painted on, so a reporter
// must be safe to call from any thread.
using ProblemReporter = void (*)(const QString& file, const QString& problem);

void setProblemReporter(ProblemReporter reporter);
void reportProblem(const QString& file, const QString& problem);

} // namespace quirven::movie
