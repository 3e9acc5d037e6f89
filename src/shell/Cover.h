#pragma once

#include "platform/Clock.h"
#include "shell/Page.h"

#include <vector>

namespace quirven::shell {

// The cover Form1: the start page and main menu.
class Cover : public Page {
public:
    static constexpr char Name[] = "Form1";

    Cover();

    // The pages its buttons lead to.
    static std::vector<const char*> targets();

    // The cover's three times; they outlive an unload.
    platform::DateTime HORA_ACTUAL{};
    platform::DateTime HORA_MAS_TRES{};
    platform::DateTime HORA_TIMER{};

    void Timer1_Timer();
    void Timer2_Timer();

protected:
    void Initialize() override;
    void Form_Load() override;
    void Form_MouseMove() override;
    void wireControls() override;

private:
    void Menu_LostFocus();
};

} // namespace quirven::shell
