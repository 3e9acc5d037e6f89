// Input the window system had already addressed to the cover's window when
// Menu reloaded the cover: the old window lives on, hidden, until the event
// loop's next turn, and must hand none of it to the new cover's handlers.
#include "CoverTestSupport.h"

#include "platform/PageWindow.h"

#include <QTest>

using quirven::testing::CoverTest;

namespace {

TEST_F(CoverTest, InputLeftForTheOldWindowReachesNoHandler)
{
    QWindow* left = current().window()->windowHandle();
    const QPoint menu = centreOf("Menu");
    const QPoint b3 = centreOf("B3");
    moveTo(menu);
    deliverNow(left, menu, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    deliverNow(left, menu, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(current().timesLoaded(), 2);

    deliverNow(left, b3, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    deliverNow(left, b3, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    deliverNow(left, b3, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_STREQ(current().name(), "Form1");
    EXPECT_EQ(current().timesLoaded(), 2);
    EXPECT_EQ(shown("B3"), image("Botones/B1.bmp"));
}

} // namespace
