#pragma once

#include "support/NavigatorTest.h"

#include "platform/Clock.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "shell/Cover.h"

#include <QImage>

#include <chrono>

namespace quirven::testing {

// The cover on screen with the sample buttons, a clock the test moves by
// hand, and the pointer parked on bare page.
class CoverTest : public NavigatorTest {
protected:
    void SetUp() override
    {
        NavigatorTest::SetUp();
        content.writeButtons();
        platform::setClockForTesting([this] { return clock; });
        start("Form1");
        moveTo(BarePage);
    }

    shell::Cover& cover() { return static_cast<shell::Cover&>(current()); }
    QImage image(const char* file) { return *platform::LoadPicture(content.path(file)); }
    QImage shown(const char* control) { return current().picture(control)->picture(); }
    void advanceClock(std::chrono::milliseconds by) { clock += by; }

    // Right of the logo, above the menu arc: no control there.
    static constexpr QPoint BarePage{700, 40};

    platform::DateTime clock = std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + std::chrono::hours{14} +
                               std::chrono::minutes{7} + std::chrono::seconds{9};
};

} // namespace quirven::testing
