#pragma once

#include "platform/ControlEvents.h"
#include "shell/Page.h"

#include <utility>

namespace quirven::catalogue {

// A handler for a control of the page's present window. A click that moves to
// another page unloads this one, but its window lives on, hidden, until the
// event loop's next turn, and Qt still delivers to it the moves and clicks
// that the window system had already addressed to it. Those belong to no page
// on screen: they must neither touch controls that are gone nor open a
// document or move again from a page that was left.
template <typename Handler>
platform::Handler whileOnScreen(const shell::Page& page, Handler handler)
{
    return [&page, window = page.window(), handler = std::move(handler)] {
        if (page.window() == window)
            handler();
    };
}

} // namespace quirven::catalogue
