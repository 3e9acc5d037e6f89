// Input the window system had already addressed to the cover's window when
// Menu reloaded the cover: the old window lives on, hidden, until the event
// loop's next turn, and must hand none of it to the new cover's handlers.
#include "CoverTestSupport.h"

#include "platform/PageWindow.h"

#include <QTest>

using quirven::testing::CoverTest;

namespace {

// One event as the window system hands it to Qt, without the turn of the
// event loop that QTest adds after each.
void deliver(QWindow* window, QPoint at, QEvent::Type type, Qt::MouseButtons buttons, Qt::MouseButton button)
{
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), buttons, button, type, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
}

TEST_F(CoverTest, InputLeftForTheOldWindowReachesNoHandler)
{
    QWindow* left = current().window()->windowHandle();
    const QPoint menu = centreOf("Menu");
    const QPoint b3 = centreOf("B3");
    moveTo(menu);
    deliver(left, menu, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    deliver(left, menu, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(current().timesLoaded(), 2);

    deliver(left, b3, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    deliver(left, b3, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    deliver(left, b3, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_STREQ(current().name(), "Form1");
    EXPECT_EQ(current().timesLoaded(), 2);
    EXPECT_EQ(shown("B3"), image("Botones/B1.bmp"));
}

} // namespace
