#include "platform/DocumentOpener.h"

#include "platform/ContentPath.h"
#include "platform/DocumentProblem.h"
#include "platform/OpenerProcess.h"

#include <QFile>
#include <QFileInfo>

namespace quirven::platform {

namespace {

// xdg-open's documented exit statuses.
DocumentProblem problemOf(ProgramEnd end)
{
    if (end.signalled)
        return DocumentProblem::OpenerSignalled;
    switch (end.code) {
    case 1:
        return DocumentProblem::OpenerSyntax;
    case 2:
        return DocumentProblem::OpenerNoFile;
    case 3:
        return DocumentProblem::OpenerNoTool;
    case 4:
        return DocumentProblem::OpenerAction;
    default:
        return DocumentProblem::OpenerFailed;
    }
}

} // namespace

void OpenDocument(const QString& contentPath, WindowOnScreen windowOnScreen)
{
    const QString path = resolveContentPath(contentPath);
    if (!QFileInfo::exists(path)) {
        reportDocumentProblem(path, DocumentProblem::Missing, 0, windowOnScreen());
        return;
    }
    // One argument, no shell: the name reaches the opener exactly as it is
    // on disk, blanks, ampersands and accents included.
    const int failed = startWatchedProgram("xdg-open", QFile::encodeName(path), [path, windowOnScreen](ProgramEnd end) {
        if (end.signalled || end.code != 0)
            reportDocumentProblem(path, problemOf(end), end.code, windowOnScreen());
    });
    if (failed)
        reportDocumentProblem(path, DocumentProblem::NoOpener, failed, windowOnScreen());
}

} // namespace quirven::platform
