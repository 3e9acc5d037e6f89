/*
 * Sets up and tears down each navigator test and feeds mouse input to the page on screen. SetUp
 * registers every page once per process, points the content folder and clock at test values and
 * records program end. TearDown parks the pointer, destroys the pages and undoes those settings.
 * The input helpers act on the current page's window, so each needs a page shown, and they process
 * events afterwards so handlers have run before the test checks.
 */
#include "support/NavigatorTest.h"

#include "AllPages.h"
#include "platform/Clock.h"
#include "platform/ContentPath.h"
#include "platform/PageWindow.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

namespace quirven::testing {

void NavigatorTest::SetUp()
{
    // The function-local static runs registerAllPages once for the whole test process, because the
    // navigator is one shared instance that outlives each test.
    static const bool registered = [] {
        registerAllPages();
        return true;
    }();
    (void)registered;
    platform::setAppFolderForTesting(content.root());
    // An empty function clears any test clock; fixtures such as the cover test set their own after
    // calling this SetUp.
    platform::setClockForTesting({});
    navigator().onProgramEnd = [this] { programEnded = true; };
}

void NavigatorTest::TearDown()
{
    // Qt drops a move to the point where the pointer already is. Leave the
    // pointer where no test puts it, so that the next test's first move to
    // any point arrives.
    if (shell::Page* page = navigator().current(); page && page->window())
        QTest::mouseMove(page->window()->windowHandle(), QPoint(-40, -40));
    navigator().destroyAllPages();
    navigator().onProgramEnd = {};
    platform::setClockForTesting({});
    platform::setAppFolderForTesting({});
    // Runs pending DeferredDelete events so objects queued for deletion during the test are gone
    // before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

shell::Page& NavigatorTest::current()
{
    shell::Page* page = navigator().current();
    if (!page)
        throw std::logic_error("no page on screen");
    return *page;
}

shell::Page& NavigatorTest::start(const char* page)
{
    if (page)
        navigator().start(page);
    else
        navigator().start();
    shell::Page& shown = current();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.window()));
    return shown;
}

QPoint NavigatorTest::centreOf(const char* control)
{
    QWidget* widget = current().control(control);
    if (!widget)
        throw std::logic_error(std::string("no control ") + control + " on " + current().name());
    return widget->geometry().center();
}

void NavigatorTest::moveTo(QPoint windowPos)
{
    QTest::mouseMove(current().window()->windowHandle(), windowPos);
    QCoreApplication::processEvents();
}

void NavigatorTest::clickAt(QPoint windowPos)
{
    QWindow* window = current().window()->windowHandle();
    QTest::mouseMove(window, windowPos);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, windowPos);
    QCoreApplication::processEvents();
}

void NavigatorTest::pressAt(QPoint windowPos)
{
    QWindow* window = current().window()->windowHandle();
    QTest::mouseMove(window, windowPos);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, windowPos);
    QCoreApplication::processEvents();
}

void NavigatorTest::releaseAt(QPoint windowPos)
{
    QTest::mouseRelease(current().window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, windowPos);
    QCoreApplication::processEvents();
}

QStringList NavigatorTest::errorLinesOf(const std::function<void()>& action)
{
    ::testing::internal::CaptureStderr();
    action();
    // Only lines starting with "quirven: " are kept, so Qt warnings and other output written
    // meanwhile are dropped.
    return QString::fromStdString(::testing::internal::GetCapturedStderr())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .filter(QRegularExpression(QStringLiteral("^quirven: ")));
}

void NavigatorTest::deliverNow(QWindow* window, QPoint at, QEvent::Type type, Qt::MouseButtons buttons,
                               Qt::MouseButton button)
{
    // Moving the timestamp past the double-click interval keeps two quick presses from being
    // joined into a double click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), buttons, button, type, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
}

} // namespace quirven::testing
