#include "platform/ContentPath.h"

#include "platform/ErrorReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quirven::platform {

namespace {

QString& appFolderOverride()
{
    static QString folder;
    return folder;
}

// Finds a directory entry of `dir` named `name` in any letter case and any
// Unicode normalisation form: the pages build composed names, and some
// systems store them decomposed.
QString matchLoosely(const QString& dir, const QString& name)
{
    const QString composed = name.normalized(QString::NormalizationForm_C);
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(composed, Qt::CaseInsensitive) == 0 ||
            entry.normalized(QString::NormalizationForm_C).compare(composed, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString AppFolder()
{
    if (!appFolderOverride().isEmpty())
        return appFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void setAppFolderForTesting(const QString& folder)
{
    appFolderOverride() = folder;
}

QString resolveContentPath(const QString& contentPath)
{
    QString native = contentPath;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo::exists(native))
        return native;

    // Walk from the root, keeping each component that exists as it is and
    // looking up the others loosely. Empty components (doubled separators)
    // are kept, so the path stays as the page built it. Where nothing
    // matches, the rest follows as built: a message then names the part that
    // was found as it is on disk.
    const QStringList parts = native.split(QLatin1Char('/'));
    QString walked = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString next = walked + QLatin1Char('/') + part;
        if (!part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..") &&
            !QFileInfo::exists(next)) {
            const QString match = matchLoosely(walked.isEmpty() ? QStringLiteral("/") : walked, part);
            if (match.isEmpty())
                return walked + QLatin1Char('/') + parts.sliced(i).join(QLatin1Char('/'));
            next = walked + QLatin1Char('/') + match;
        }
        walked = next;
    }
    return walked;
}

void reportMissingContentFolders()
{
    const char* const folders[] = {"SWF", "Botones", "pdf"};
    for (const char* folder : folders) {
        if (QFileInfo(resolveContentPath(AppFolder() + QLatin1Char('\\') + QLatin1String(folder))).isDir())
            return;
    }
    reportError(AppFolder() + QStringLiteral(": none of the content folders (SWF, Botones, pdf) is here, beside the program"));
}

} // namespace quirven::platform
