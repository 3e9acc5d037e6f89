#include "pages/MoviePages.h"

#include "pages/MoviePage.h"
#include "shell/Navigator.h"

namespace quirven::pages {

void registerMoviePages(shell::Navigator& navigator)
{
    for (const MoviePageMember& member : moviePageMembers())
        navigator.registerPage(member.name, [&member] { return std::make_unique<MoviePage>(member); });
}

} // namespace quirven::pages
