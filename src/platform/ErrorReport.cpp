#include "platform/ErrorReport.h"

#include <QMutex>
#include <QSet>

#include <cstdio>

namespace quirven::platform {

void reportError(const QString& message)
{
    std::fprintf(stderr, "quirven: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

void reportFileErrorOnce(const QString& file, const QString& problem)
{
    // Movie frames are painted on pool threads, and their problems come from there.
    static QMutex guard;
    static QSet<QString> reported;
    QMutexLocker lock(&guard);
    if (reported.contains(file))
        return;
    reported.insert(file);
    reportError(file + QStringLiteral(": ") + problem);
}

} // namespace quirven::platform
