#pragma once

#include <QString>

class QWidget;

namespace quirven::platform {

// Why a document did not open.
enum class DocumentProblem {
    Missing,         // no such file on disk
    NoOpener,        // xdg-open could not be started
    OpenerSyntax,    // xdg-open's exit 1
    OpenerNoFile,    // 2
    OpenerNoTool,    // 3: no application for the document's type, mostly
    OpenerAction,    // 4
    OpenerFailed,    // any other exit status
    OpenerSignalled, // ended by a signal
};

// One line on standard error naming the file and the problem, and a message
// window owned by `owner` (when there is one) that names the document and
// the reason in the program's language. The window does not block: the
// event loop runs on, and only `owner` waits for it to be closed. `detail`
// is the exit status, the signal, or the errno of a failed start.
void reportDocumentProblem(const QString& path, DocumentProblem problem, int detail, QWidget* owner);

} // namespace quirven::platform
