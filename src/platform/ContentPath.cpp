#include "platform/ContentPath.h"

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

// Finds a directory entry of `dir` named `name` in any letter case.
QString matchCaseInsensitively(const QString& dir, const QString& name)
{
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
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
    // looking up the others in any case. Empty components (doubled
    // separators) are kept, so the path stays as the page built it.
    const QStringList parts = native.split(QLatin1Char('/'));
    QString walked = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString next = walked + QLatin1Char('/') + part;
        if (!part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..") &&
            !QFileInfo::exists(next)) {
            const QString match = matchCaseInsensitively(walked.isEmpty() ? QStringLiteral("/") : walked, part);
            if (match.isEmpty())
                return native;
            next = walked + QLatin1Char('/') + match;
        }
        walked = next;
    }
    return walked;
}

} // namespace quirven::platform
