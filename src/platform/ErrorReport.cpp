#include "platform/ErrorReport.h"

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
    static QSet<QString> reported;
    if (reported.contains(file))
        return;
    reported.insert(file);
    reportError(file + QStringLiteral(": ") + problem);
}

} // namespace quirven::platform
