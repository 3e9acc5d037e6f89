#pragma once

#include <QByteArray>

#include <functional>

namespace quirven::platform {

// How a started program ended: its exit status, or the signal that ended it.
struct ProgramEnd {
    bool signalled = false;
    int code = 0;
};

// Starts `program` (looked up on PATH, never through a shell) with `argument`
// as its one argument and returns at once: 0, or the errno of a start that
// failed. The program runs in a session of its own with its standard streams
// on /dev/null, so that neither a terminal's signals nor the end of this
// process reach it and it holds none of our streams open. When it ends,
// `onEnd` runs on the event loop and the program is reaped; one still running
// when this process quits is left running.
int startWatchedProgram(const char* program, const QByteArray& argument, std::function<void(ProgramEnd)> onEnd);

} // namespace quirven::platform
