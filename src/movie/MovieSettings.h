#pragma once

#include <QString>

namespace quirven::movie {

// The movie control's stored settings, as a page's layout keeps them.
struct MovieSettings {
    QString wmode;            // "Transparent" or "Window"
    bool play = true;
    bool loop = true;
    bool menu = true;         // the control's own right-click menu
    QString quality;          // "High"
    QString scale;            // "ShowAll"
    bool deviceFont = false;
    bool embedMovie = false;
    bool seamlessTabbing = true;

    // The logo on the cover plays over the page's background picture.
    static MovieSettings cover()
    {
        return {QStringLiteral("Transparent"), true, true, true,
                QStringLiteral("High"), QStringLiteral("ShowAll"), false, false, true};
    }
    // Every other page's movie fills its rectangle with the movie's own background.
    static MovieSettings page()
    {
        return {QStringLiteral("Window"), false, false, false,
                QStringLiteral("High"), QStringLiteral("ShowAll"), false, false, true};
    }
};

} // namespace quirven::movie
