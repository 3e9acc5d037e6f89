#include "platform/DocumentOpener.h"

#include "platform/ContentPath.h"
#include "platform/ErrorReport.h"

#include <QFileInfo>
#include <QProcess>

namespace quirven::platform {

void OpenDocument(const QString& contentPath)
{
    const QString path = resolveContentPath(contentPath);
    if (!QFileInfo::exists(path)) {
        reportError(path + QStringLiteral(": no such document"));
        return;
    }
    // One argument, no shell: the name reaches the opener exactly as it is,
    // blanks, ampersands and accents included. Its output goes nowhere, so
    // that the detached child does not hold ours open.
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({path});
    opener.setStandardInputFile(QProcess::nullDevice());
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    if (!opener.startDetached())
        reportError(path + QStringLiteral(": cannot start xdg-open to open the document"));
}

} // namespace quirven::platform
