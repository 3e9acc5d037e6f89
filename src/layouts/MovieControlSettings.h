#pragma once

namespace quirven::layouts {

// The stored settings of a page's movie control, under the control's
// published names and in its own texts. The control acts on window mode,
// quality, loop and menu; the others are kept as the pages store them.
struct MovieControlSettings {
    const char* wmode = "Window";
    bool play = true;
    bool loop = true;
    bool menu = true; // the control's own right-click menu
    const char* quality = "High";
    const char* scale = "ShowAll";
    bool deviceFont = false;
    bool embedMovie = false;
    bool seamlessTabbing = true;
};

// The logo on the cover plays over the page's background picture.
inline constexpr MovieControlSettings CoverMovieSettings{
    .wmode = "Transparent", .play = true, .loop = true, .menu = true, .quality = "High", .scale = "ShowAll",
    .deviceFont = false, .embedMovie = false, .seamlessTabbing = true};

// Every other page's movie fills its rectangle with the movie's own background.
inline constexpr MovieControlSettings PageMovieSettings{
    .wmode = "Window", .play = false, .loop = false, .menu = false, .quality = "High", .scale = "ShowAll",
    .deviceFont = false, .embedMovie = false, .seamlessTabbing = true};

} // namespace quirven::layouts
