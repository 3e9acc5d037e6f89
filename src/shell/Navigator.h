#pragma once

#include "shell/Page.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quirven::shell {

// The set of pages and the one on screen. Pages are created on first use and
// kept until the end of the run.
class Navigator {
public:
    using Factory = std::function<std::unique_ptr<Page>()>;
    // Every page a page's handlers can go to, from the same tables they use.
    using Targets = std::vector<const char*>;

    static Navigator& instance();

    // The pages a table of click targets (rows with a `page`) leads to.
    template <class Table>
    static Targets pagesOf(const Table& table)
    {
        Targets pages;
        for (const auto& row : table)
            pages.push_back(row.page);
        return pages;
    }

    void registerPage(const char* name, Factory factory, Targets targets);
    void setStartPage(const char* name);
    bool knows(const char* name) const;
    const Targets& targetsOf(const char* name) const;

    // Once every page is registered: throws std::logic_error naming each
    // page registered twice, a start page that is no registered page and
    // each target that is none, so that a misspelt name stops the start-up
    // rather than a click.
    void checkPageNames() const;

    // The page's one instance, created (and Initialized) on first use.
    Page& page(const char* name);
    Page* current() const { return current_; }

    // Start-up: the start page is created, loaded and shown.
    void start();
    // The same for any page, as tests of one page start.
    void start(const char* firstPage);

    // The page move: unload the page on screen, show the target, top edge 0.
    void goTo(const char* target);

    // The window of the page on screen was closed: it unloads, and with no
    // page left the program ends.
    void closeCurrent();

    // What ending the program means; by default the event loop quits.
    std::function<void()> onProgramEnd;

    // Tests start every case from no page at all.
    void destroyAllPages();

private:
    void showPage(Page& page);

    std::map<std::string, Factory> factories_;
    std::map<std::string, Targets> targets_;
    std::vector<std::string> registeredTwice_;
    const char* startPage_ = nullptr;
    std::map<std::string, std::unique_ptr<Page>> pages_;
    Page* current_ = nullptr;
};

// Every page move of every page is this.
void GoToPage(const char* target);

} // namespace quirven::shell
