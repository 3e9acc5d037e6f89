/*
 * Drives the cover page from tables of button names and picture paths. Loading sets the page size,
 * shows the time and date, starts the logo movie once and gives every button its normal picture.
 * Moving over a button swaps in its hover picture, and moving over the bare page puts all ten
 * back. Clicks go to the page listed for each button, and targets() lists that same table's pages
 * for the navigator's name check. From 3.8 seconds after loading, Timer1 restores the normal
 * pictures, and Timer2 keeps the time label current.
 */
#include "shell/Cover.h"

#include "layouts/CoverLayout.h"
#include "movie/MovieControl.h"
#include "platform/ContentPath.h"
#include "platform/Label.h"
#include "platform/PageWindow.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "shell/ImageSteps.h"
#include "shell/Navigator.h"

namespace quirven::shell {

namespace {

constexpr HoverImagePair HoverPairs[] = {
    {"B1", "\\Botones\\B1.bmp", "\\Botones\\B2.bmp"},
    {"B2", "\\Botones\\B1.bmp", "\\Botones\\B2.bmp"},
    {"B3", "\\Botones\\B1.bmp", "\\Botones\\B2.bmp"},
    {"B4", "\\Botones\\B1.bmp", "\\Botones\\B2.bmp"},
    {"B5", "\\Botones\\B1.bmp", "\\Botones\\B2.bmp"},
    {"B6", "\\Botones\\B1.bmp", "\\Botones\\B2.bmp"},
    {"B7", "\\Botones\\B1.bmp", "\\Botones\\B2.bmp"},
    {"Menu", "\\Botones\\MENU1.bmp", "\\Botones\\MENU2.bmp"},
    {"Atras", "\\Botones\\A1.bmp", "\\Botones\\A2.bmp"},
    {"ADELANTE", "\\Botones\\AD1.bmp", "\\Botones\\AD2.bmp"},
};

struct ClickTarget {
    const char* button;
    const char* page;
};

constexpr ClickTarget ClickTargets[] = {
    {"B1", "Form2"},           {"B2", "PROGRAMA_EVENTO"}, {"B3", "Form3"},
    {"B4", "Form5"},           {"B5", "DirectorioZELT"},  {"B6", "CREDITOS"},
    {"B7", "QUIRVEN"},         {"ADELANTE", "QUIRVEN"},   {"Atras", "Form1"},
    {"Menu", "Form1"},
};

constexpr ImageStep LoadImages[] = {
    {"B1", "\\Botones\\B1.bmp"},      {"B2", "\\Botones\\B1.bmp"},    {"B3", "\\Botones\\B1.bmp"},
    {"B4", "\\Botones\\B1.bmp"},      {"B5", "\\Botones\\B1.bmp"},    {"B6", "\\Botones\\B1.bmp"},
    {"Menu", "\\Botones\\MENU1.bmp"}, {"Atras", "\\Botones\\A1.bmp"}, {"ADELANTE", "\\Botones\\AD1.bmp"},
    {"B7", "\\Botones\\B1.bmp"},
};

constexpr ImageStep ResetImages[] = {
    {"B1", "\\Botones\\B1.bmp"},      {"B2", "\\Botones\\B1.bmp"},    {"B3", "\\Botones\\B1.bmp"},
    {"B4", "\\Botones\\B1.bmp"},      {"B5", "\\Botones\\B1.bmp"},    {"B6", "\\Botones\\B1.bmp"},
    {"B7", "\\Botones\\B1.bmp"},      {"Menu", "\\Botones\\MENU1.bmp"}, {"Atras", "\\Botones\\A1.bmp"},
    {"ADELANTE", "\\Botones\\AD1.bmp"},
};

// B7, Atras and ADELANTE are left as they are.
constexpr ImageStep RestoreImages[] = {
    {"B1", "\\Botones\\B1.bmp"}, {"B2", "\\Botones\\B1.bmp"}, {"B3", "\\Botones\\B1.bmp"},
    {"B4", "\\Botones\\B1.bmp"}, {"B5", "\\Botones\\B1.bmp"}, {"B6", "\\Botones\\B1.bmp"},
    {"Menu", "\\Botones\\MENU1.bmp"},
};

} // namespace

Cover::Cover() : Page(Name, layouts::coverLayout()) {}

std::vector<const char*> Cover::targets()
{
    return Navigator::pagesOf(ClickTargets);
}

void Cover::Initialize()
{
    setTop(0);
}

void Cover::wireControls()
{
    for (const HoverImagePair& pair : HoverPairs)
        picture(pair.control)->onMouseMove = [this, pair] { loadImage(*this, pair.control, pair.hover); };
    for (const ClickTarget& target : ClickTargets)
        picture(target.button)->onClick = [target] { GoToPage(target.page); };
    picture("Menu")->onLostFocus = [this] { Menu_LostFocus(); };
    timer("Timer1")->onTimer = [this] { Timer1_Timer(); };
    timer("Timer2")->onTimer = [this] { Timer2_Timer(); };
    window()->onMouseMove = [this] { Form_MouseMove(); };
}

void Cover::Form_Load()
{
    setTop(0);
    setHeight(PageHeight);
    setWidth(PageWidth);
    setTop(0);

    // Label2 gets the date only here; Timer2 refreshes just the time in Label1.
    label("Label1")->setCaption(platform::TimeText(platform::Now()));
    label("Label2")->setCaption(platform::DateText(platform::Now()));

    movie("punto_logo")->setMovie(platform::AppFolder() + QStringLiteral("\\SWF\\portada_rollover2.swf"));
    movie("punto_logo")->setLoop(false);

    HORA_ACTUAL = platform::Now();
    HORA_MAS_TRES = platform::DateAddSeconds(HORA_ACTUAL, 3.8);

    loadImages(*this, LoadImages);

    setTop(0);
}

void Cover::Form_MouseMove()
{
    loadImages(*this, ResetImages);
}

void Cover::Menu_LostFocus()
{
    // Focus leaving the menu button restores its normal picture; PictureBox does not raise this
    // when the user only switches to another program.
    loadImage(*this, "Menu", "\\Botones\\MENU1.bmp");
}

void Cover::Timer2_Timer()
{
    label("Label1")->setCaption(platform::TimeText(platform::Now()));
}

void Cover::Timer1_Timer()
{
    HORA_TIMER = platform::Now();
    // Example: for a page loaded at 10:00:00, every tick before 10:00:03.8 does nothing, and each
    // tick from then on reloads the normal pictures.
    if (HORA_TIMER < HORA_MAS_TRES)
        return;
    loadImages(*this, RestoreImages);
}

} // namespace quirven::shell
