#pragma once

#include "support/ContentFolder.h"

#include "shell/Navigator.h"

#include <QEvent>
#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

class QWindow;

namespace quirven::testing {

// Runs the real navigator against a temporary content folder. Input goes in
// at window positions through Qt's own hit-testing, as a user's would.
class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    shell::Navigator& navigator() { return shell::Navigator::instance(); }
    shell::Page& current();

    // Starts the program on its start page, as at start-up, or on any other
    // page for tests of that page alone.
    shell::Page& start(const char* page = nullptr);

    // The centre of a control of the page on screen, in window coordinates.
    QPoint centreOf(const char* control);
    void moveTo(QPoint windowPos);
    void moveOver(const char* control) { moveTo(centreOf(control)); }
    void clickAt(QPoint windowPos);
    void click(const char* control) { clickAt(centreOf(control)); }
    // The left button alone, for moves made with it held.
    void pressAt(QPoint windowPos);
    void releaseAt(QPoint windowPos);

    // Our own lines on standard error ("quirven: …") written while `action` runs.
    static QStringList errorLinesOf(const std::function<void()>& action);

    // One mouse event handed to Qt as the window system hands it, without the
    // turn of the event loop that QTest adds after each.
    static void deliverNow(QWindow* window, QPoint at, QEvent::Type type, Qt::MouseButtons buttons,
                           Qt::MouseButton button);

    ContentFolder content;
    bool programEnded = false;
};

} // namespace quirven::testing
