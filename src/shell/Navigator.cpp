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
    factories_[name] = std::move(factory);
    targets_[name] = std::move(targets);
}

const Navigator::Targets& Navigator::targetsOf(const char* name) const
{
    static const Targets none;
    const auto found = targets_.find(name);
    return found == targets_.end() ? none : found->second;
}

void Navigator::checkTargets() const
{
    std::string unknown;
    for (const auto& [page, targets] : targets_)
        for (const char* target : targets)
            if (!target || !knows(target))
                unknown += (unknown.empty() ? "" : "; ") + page + " goes to " + (target ? target : "(none)");
    if (!unknown.empty())
        throw std::logic_error("pages that lead to no page: " + unknown);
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
    Page& created = *pages_.emplace(name, factory->second()).first->second;
    created.create();
    return created;
}

Page* Navigator::existing(const char* name) const
{
    const auto found = pages_.find(name);
    return found == pages_.end() ? nullptr : found->second.get();
}

void Navigator::start(const char* firstPage)
{
    showPage(page(firstPage));
}

void Navigator::goTo(const char* target)
{
    if (current_)
        current_->unload();
    current_ = nullptr;
    Page& next = page(target);
    showPage(next);
    next.setTop(0);
}

void Navigator::showPage(Page& page)
{
    page.load();
    page.show();
    current_ = &page;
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
