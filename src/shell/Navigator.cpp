/*
 * Keeps one factory and one target list per page name, creates each page on first use and tracks
 * the page on screen. goTo and closeCurrent unload that page before anything else. showPage loads
 * and shows the next page and rewires its window's close box, because every load gives the page a
 * new window.
 */
#include "shell/Navigator.h"

#include "platform/PageWindow.h"

#include <QCoreApplication>

#include <stdexcept>

namespace quirven::shell {

Navigator& Navigator::instance()
{
    static Navigator navigator;
    return navigator;
}

void Navigator::registerPage(const char* name, Factory factory, Targets targets)
{
    // The first stays: the check of page names stops the start-up anyway.
    if (knows(name)) {
        registeredTwice_.push_back(name);
        return;
    }
    factories_[name] = std::move(factory);
    targets_[name] = std::move(targets);
}

void Navigator::setStartPage(const char* name)
{
    startPage_ = name;
}

const Navigator::Targets& Navigator::targetsOf(const char* name) const
{
    // Unknown names get a shared empty list rather than an error.
    static const Targets none;
    const auto found = targets_.find(name);
    return found == targets_.end() ? none : found->second;
}

void Navigator::checkPageNames() const
{
    std::vector<std::string> problems;
    for (const std::string& name : registeredTwice_)
        problems.push_back("page " + name + " registered twice");
    if (!startPage_ || !knows(startPage_))
        problems.push_back(std::string("the start page ") + (startPage_ ? startPage_ : "(none)") + " is no page");
    for (const auto& [page, targets] : targets_)
        for (const char* target : targets)
            if (!target || !knows(target))
                problems.push_back(page + " goes to " + (target ? target : "(none)"));
    if (problems.empty())
        return;
    // All problems go into one message, such as "bad page names: page Form2 registered twice;
    // Form1 goes to Form9".
    std::string line = "bad page names: " + problems.front();
    for (size_t i = 1; i < problems.size(); ++i)
        line += "; " + problems[i];
    throw std::logic_error(line);
}

bool Navigator::knows(const char* name) const
{
    return factories_.count(name) != 0;
}

Page& Navigator::page(const char* name)
{
    auto found = pages_.find(name);
    if (found != pages_.end())
        return *found->second;
    const auto factory = factories_.find(name);
    if (factory == factories_.end())
        throw std::logic_error(std::string("no page named ") + name);
    // Initialize runs only here, once per created page object; later loads reuse that same object.
    Page& created = *pages_.emplace(name, factory->second()).first->second;
    created.create();
    return created;
}

void Navigator::start()
{
    if (!startPage_)
        throw std::logic_error("no start page");
    start(startPage_);
}

void Navigator::start(const char* firstPage)
{
    showPage(page(firstPage));
}

void Navigator::goTo(const char* target)
{
    if (current_)
        current_->unload();
    // Cleared before page() is called, so that if the target throws, no unloaded page is left as
    // current.
    current_ = nullptr;
    // Going to the page already on screen unloads it and then builds it again with a new window.
    Page& next = page(target);
    showPage(next);
    next.setTop(0);
}

void Navigator::showPage(Page& page)
{
    page.load();
    page.show();
    current_ = &page;
    // Rewired on each show because unload drops the window that held the previous handler.
    page.window()->onClose = [this] { closeCurrent(); };
}

void Navigator::closeCurrent()
{
    if (current_)
        current_->unload();
    current_ = nullptr;
    if (onProgramEnd)
        onProgramEnd();
    else
        QCoreApplication::quit();
}

void Navigator::destroyAllPages()
{
    if (current_)
        current_->unload();
    current_ = nullptr;
    pages_.clear();
}

void GoToPage(const char* target)
{
    Navigator::instance().goTo(target);
}

} // namespace quirven::shell
