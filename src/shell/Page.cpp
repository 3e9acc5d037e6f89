/*
 * Runs one page's life. create calls Initialize once, and load builds a fresh PageWindow from the
 * stored layout, wires the page's handlers and calls Form_Load. unload stops the page's timers and
 * retires the window. The window is held through RetireWindow, so dropping it disables and hides
 * it and defers its deletion instead of deleting it at once. Controls are kept by name and looked
 * up by kind; sizes set with no window are ignored, while a top edge set with no window waits in
 * pendingTop_ for the next build.
 */
#include "shell/Page.h"

#include "layouts/NavButtons.h"
#include "layouts/StoredPictures.h"
#include "movie/MovieControl.h"
#include "platform/Label.h"
#include "platform/PageWindow.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "shell/ControlFactory.h"

#include <algorithm>
#include <vector>

namespace quirven::shell {

Page::Page(const char* name, const layouts::PageLayout& layout) : name_(name), layout_(layout) {}

Page::~Page()
{
    unload();
}

void Page::RetireWindow::operator()(platform::PageWindow* window) const
{
    // Input the window system had already addressed to this window still
    // reaches it until it is deleted; a disabled window hands none of it to
    // the handlers, which belong to a page no longer on screen.
    window->setEnabled(false);
    window->hide();
    // deleteLater waits for the event loop, so a page move started from one of this window's own
    // handlers does not delete the widget whose event is still being handled.
    window->deleteLater();
}

void Page::create()
{
    ++timesInitialized_;
    Initialize();
}

void Page::load()
{
    build();
    wireControls();
    ++timesLoaded_;
    Form_Load();
}

void Page::show()
{
    if (window_)
        window_->show();
}

void Page::unload()
{
    if (!window_)
        return;
    // Timers stop at once; the window goes its one way (RetireWindow).
    for (const auto& object : std::as_const(controls_)) {
        // Timers are children of the window, which lives on until its deferred deletion; deleting
        // them here keeps their ticks from reaching the page in the meantime.
        if (auto* timer = qobject_cast<platform::Timer*>(object.data()))
            delete timer;
    }
    controls_.clear();
    window_.reset();
}

void Page::build()
{
    window_.reset(new platform::PageWindow());
    window_->setWindowTitle(QString::fromUtf8(layout_.caption));
    if (layout_.icon)
        window_->setWindowIcon(layouts::storedIcon(layout_.icon));
    if (layout_.background)
        window_->setBackgroundPicture(layouts::storedPicture(layout_.background));
    window_->setClientSizeTwips(layout_.clientWidth, layout_.clientHeight);
    if (pendingTop_ >= 0) {
        window_->setTop(pendingTop_);
        // -1 marks that no top edge is waiting.
        pendingTop_ = -1;
    }

    // Later controls lie beneath earlier ones, and Qt stacks later siblings
    // on top: build from the last.
    std::vector<std::pair<int, QWidget*>> focusChain;
    for (auto control = layout_.controls.rbegin(); control != layout_.controls.rend(); ++control) {
        QObject* object = buildControl(*control, *window_);
        if (!object)
            continue;
        object->setObjectName(QString::fromUtf8(control->name));
        controls_.insert(object->objectName(), object);
        if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->focusPolicy() != Qt::NoFocus) {
            // Without an order of its own, a control takes its place in the
            // layout's order, after those that have one.
            const int order = control->tabIndex >= 0
                                  ? control->tabIndex
                                  : 1000 + int(&*control - layout_.controls.data());
            focusChain.emplace_back(order, widget);
        }
    }
    std::sort(focusChain.begin(), focusChain.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each control is chained after the one before it, so Tab follows the sorted order.
    for (std::size_t i = 1; i < focusChain.size(); ++i)
        QWidget::setTabOrder(focusChain[i - 1].second, focusChain[i].second);
    // The control with the lowest order has the focus when the page opens.
    if (!focusChain.empty())
        focusChain.front().second->setFocus(Qt::OtherFocusReason);
}

void Page::setTop(int twips)
{
    if (window_)
        window_->setTop(twips);
    else
        pendingTop_ = twips;
}

void Page::setWidth(int twips)
{
    if (window_)
        window_->setWidth(twips);
}

void Page::setHeight(int twips)
{
    if (window_)
        window_->setHeight(twips);
}

QWidget* Page::control(const char* name) const
{
    return qobject_cast<QWidget*>(controls_.value(QString::fromUtf8(name)).data());
}

platform::PictureBox* Page::picture(const char* name) const
{
    // Null for a missing name or a control of another kind; the same holds for label and movie.
    return qobject_cast<platform::PictureBox*>(control(name));
}

platform::Label* Page::label(const char* name) const
{
    return qobject_cast<platform::Label*>(control(name));
}

movie::MovieControl* Page::movie(const char* name) const
{
    return qobject_cast<movie::MovieControl*>(control(name));
}

platform::Timer* Page::timer(const char* name) const
{
    // Timers are not widgets, so control() would turn them into null; the map is read directly
    // instead.
    return qobject_cast<platform::Timer*>(controls_.value(QString::fromUtf8(name)).data());
}

void Page::setPageSize()
{
    setHeight(PageHeight);
    setWidth(PageWidth);
}

void Page::moveToNavButtonRow(std::initializer_list<const char*> buttons)
{
    for (const char* button : buttons) {
        const auto place = std::find_if(std::begin(layouts::NavButtonRow), std::end(layouts::NavButtonRow),
                                        [&](const layouts::NavButtonPlace& p) { return qstrcmp(p.button, button) == 0; });
        if (place == std::end(layouts::NavButtonRow))
            continue;
        // A box is found only while the page is loaded, since unload clears the names, so window_
        // exists here.
        if (platform::PictureBox* box = picture(button))
            window_->moveControl(*box, QPoint(platform::twipsToPixels(place->left), platform::twipsToPixels(place->top)));
    }
}

} // namespace quirven::shell
