#pragma once

#include "pages/MoviePageMember.h"
#include "shell/Page.h"

namespace quirven::pages {

// The movie page template: a page whose whole content is one movie, with
// the navigation buttons above it. One class serves every member; the
// member's record and layout say how it differs.
class MoviePage : public shell::Page {
public:
    explicit MoviePage(const MoviePageMember& member);

protected:
    void Initialize() override;
    void Form_Load() override;
    void wireControls() override;

private:
    void Menu_Click();
    void Atras_Click();
    void ADELANTE_Click();
    void Atras_MouseMove();

    void runLoadStep(LoadStep step);

    const MoviePageMember& member_;
    const char* movieControl_ = nullptr;  // its name differs between members
};

} // namespace quirven::pages
