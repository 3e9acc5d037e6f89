#include "pages/MoviePages.h"

#include "pages/MoviePage.h"
#include "shell/Navigator.h"

#include <QByteArray>

#include <algorithm>

namespace quirven::pages {

namespace {

// The last page of the tour has no forward button and needs no forward
// target; a page with the button must have one.
std::vector<const char*> targetsOf(const MoviePageMember& member)
{
    std::vector<const char*> pages{member.menuTarget, member.atrasTarget};
    const auto& controls = member.layout().controls;
    if (std::any_of(controls.begin(), controls.end(),
                    [](const layouts::ControlLayout& c) { return qstrcmp(c.name, "ADELANTE") == 0; }))
        pages.push_back(member.adelanteTarget);
    return pages;
}

} // namespace

void registerMoviePages(shell::Navigator& navigator)
{
    for (const MoviePageMember& member : moviePageMembers())
        navigator.registerPage(member.name, [&member] { return std::make_unique<MoviePage>(member); },
                               targetsOf(member));
}

} // namespace quirven::pages
