#pragma once

#include "layouts/LayoutTypes.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <memory>

namespace quirven::movie {
class MovieControl;
}
namespace quirven::platform {
class Label;
class PageWindow;
class PictureBox;
class Timer;
} // namespace quirven::platform

namespace quirven::shell {

// The page size that every Load sets, in twips (1019 x 731 pixels).
inline constexpr int PageHeight = 10965;
inline constexpr int PageWidth = 15285;

// One screen of the navigator. Each page type has one instance for the whole
// run; it is unloaded (no window) or loaded (window and controls built from
// its layout table). Every load starts again from the table.
class Page {
public:
    Page(const char* name, const layouts::PageLayout& layout);
    virtual ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    const char* name() const { return name_; }
    const layouts::PageLayout& layout() const { return layout_; }

    bool isLoaded() const { return window_ != nullptr; }
    platform::PageWindow* window() const { return window_.get(); }

    // The window's top edge and outer size, in twips.
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);

    // The loaded page's controls, by their layout names; null when unloaded
    // or when the page has no such control.
    QWidget* control(const char* name) const;
    platform::PictureBox* picture(const char* name) const;
    platform::Label* label(const char* name) const;
    movie::MovieControl* movie(const char* name) const;
    platform::Timer* timer(const char* name) const;

    // The frame's side of the lifecycle.
    void create();  // runs Initialize, once
    void load();    // builds window and controls, wires handlers, runs Load
    void show();
    void unload();

    int timesInitialized() const { return timesInitialized_; }
    int timesLoaded() const { return timesLoaded_; }

protected:
    // Event handlers a page may have, named as the pages name them.
    virtual void Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_MouseMove() {}
    // Connects each control's events to the page's handlers; runs after the
    // controls are built and before Load.
    virtual void wireControls() {}

    // Load steps that many pages share.
    void setPageSize();                 // Height, then Width
    void moveToNavButtonRow(std::initializer_list<const char*> buttons);

private:
    // How a page's window goes, whether the page unloads or ends: the
    // handler that unloads its page may still be running inside one of the
    // window's controls, so the window leaves the screen at once and is
    // deleted when control returns to the event loop.
    struct RetireWindow {
        void operator()(platform::PageWindow* window) const;
    };

    void build();

    const char* name_;
    const layouts::PageLayout& layout_;
    std::unique_ptr<platform::PageWindow, RetireWindow> window_;
    QHash<QString, QPointer<QObject>> controls_;
    int pendingTop_ = -1;  // a Top set while unloaded (in Initialize)
    int timesInitialized_ = 0;
    int timesLoaded_ = 0;
};

} // namespace quirven::shell
