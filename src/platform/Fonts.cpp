/*
 * Registers the Tahoma-compatible font files with the application and maps the faces Gill Sans MT
 * and Tahoma to free substitutes, tried in the order listed.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace quirven::platform {

void installFontSubstitutes()
{
    // fonts-wine ships a Tahoma-compatible face outside fontconfig's folders.
    static const char* const tahomaFiles[] = {
        "/usr/share/wine/fonts/tahoma.ttf",
        "/usr/share/wine/fonts/tahomabd.ttf",
    };
    // A file that is not there gives no font and no report; the returned id goes unused.
    for (const char* file : tahomaFiles)
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));

    QFont::insertSubstitutions(QStringLiteral("Gill Sans MT"),
                               {QStringLiteral("Gillius ADF"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
}

} // namespace quirven::platform
