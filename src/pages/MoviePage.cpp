/*
 * Runs one movie page from its MoviePageMember record. The constructor finds the movie control in
 * the member's layout, Form_Load runs the member's load steps in their listed order, and
 * wireControls attaches the click handlers. Each handler opens the page the record names for that
 * button. ADELANTE and the Atras hover image are wired only when the page has them.
 */
#include "pages/MoviePage.h"

#include "movie/MovieControl.h"
#include "platform/ContentPath.h"
#include "platform/PictureBox.h"
#include "shell/ImageSteps.h"
#include "shell/Navigator.h"

namespace quirven::pages {

namespace {

// The first control of kind Movie gives the name; a layout without one gives null.
const char* movieControlOf(const layouts::PageLayout& layout)
{
    for (const layouts::ControlLayout& control : layout.controls) {
        if (control.kind == layouts::ControlKind::Movie)
            return control.name;
    }
    return nullptr;
}

} // namespace

MoviePage::MoviePage(const MoviePageMember& member)
    : Page(member.name, member.layout()), member_(member), movieControl_(movieControlOf(member.layout()))
{
}

void MoviePage::Initialize()
{
    if (member_.hasInitialize)
        setTop(0);
}

void MoviePage::wireControls()
{
    // Menu and Atras are used without a check, unlike ADELANTE, so each member's layout is
    // expected to hold both.
    picture("Menu")->onClick = [this] { Menu_Click(); };
    picture("Atras")->onClick = [this] { Atras_Click(); };
    if (platform::PictureBox* adelante = picture("ADELANTE"))
        adelante->onClick = [this] { ADELANTE_Click(); };
    if (member_.atrasHoverImage)
        picture("Atras")->onMouseMove = [this] { Atras_MouseMove(); };
}

void MoviePage::Form_Load()
{
    for (const LoadStep step : member_.load)
        runLoadStep(step);
}

void MoviePage::runLoadStep(LoadStep step)
{
    switch (step) {
    case LoadStep::PageTop:
        setTop(0);
        break;
    case LoadStep::PageHeightWidth:
        setPageSize();
        break;
    case LoadStep::Movie:
        // Member paths start with a backslash, so they join AppFolder directly, as in AppFolder +
        // "\SWF\QUIRVEN.swf".
        movie(movieControl_)->setMovie(platform::AppFolder() + QString::fromUtf8(member_.moviePath));
        break;
    case LoadStep::LoopOff:
        movie(movieControl_)->setLoop(false);
        break;
    case LoadStep::ButtonRow:
        // Buttons move in the record's order; a member with no row buttons moves none.
        for (const char* button : member_.rowButtons)
            moveToNavButtonRow({button});
        break;
    case LoadStep::ButtonImages:
        shell::loadImages(*this, member_.buttonImages);
        break;
    }
}

void MoviePage::Menu_Click()
{
    shell::GoToPage(member_.menuTarget);
}

void MoviePage::Atras_Click()
{
    shell::GoToPage(member_.atrasTarget);
}

void MoviePage::ADELANTE_Click()
{
    shell::GoToPage(member_.adelanteTarget);
}

// Only the hover half of the pair: nothing on the page puts the normal
// image back, so it stays until the page is left.
void MoviePage::Atras_MouseMove()
{
    shell::loadImage(*this, "Atras", member_.atrasHoverImage);
}

} // namespace quirven::pages
