/*
 * Builds the axis index page, Form3. Seven images change to their hover picture when the pointer
 * moves over them and go back to their normal picture on any move over the bare page. Ten controls
 * go to another page when clicked. wireControls attaches these handlers to the layout's pictures
 * and window, and Form_Load sets the title movie and the page size. The click table also tells the
 * navigator which pages this one can reach.
 */
#include "catalogue/IndexPage.h"

#include "layouts/IndexLayout.h"
#include "movie/MovieControl.h"
#include "platform/ContentPath.h"
#include "platform/PageWindow.h"
#include "platform/PictureBox.h"
#include "shell/ImageSteps.h"
#include "shell/Navigator.h"

#include <array>
#include <cstddef>

namespace quirven::catalogue {

namespace {

using shell::HoverImagePair;
using shell::ImageStep;

// In the order the bare page's MouseMove reloads them.
constexpr HoverImagePair HoverPairs[] = {
    {"E1", "\\Botones\\EJE1A.bmp", "\\Botones\\EJE1B.bmp"},
    {"E2", "\\Botones\\EJE2A.bmp", "\\Botones\\EJE2B.bmp"},
    {"E3", "\\Botones\\EJE3A.bmp", "\\Botones\\EJE3B.bmp"},
    {"E4", "\\Botones\\EJE4A.bmp", "\\Botones\\EJE4B.bmp"},
    {"E5", "\\Botones\\EJE5A.bmp", "\\Botones\\EJE5B.bmp"},
    {"E6", "\\Botones\\EJE6A.bmp", "\\Botones\\EJE6B.bmp"},
    {"Picture1", "\\Botones\\MAGISTRALES.bmp", "\\Botones\\MAGISTRALES2.bmp"},
};

// Built at compile time from HoverPairs, so the reset list cannot drift from the hover table:
// entry i pairs control i with its normal image, for example E1 with EJE1A.bmp.
constexpr auto ResetImages = [] {
    std::array<ImageStep, std::size(HoverPairs)> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = {HoverPairs[i].control, HoverPairs[i].normal};
    return steps;
}();

struct ClickTarget {
    const char* control;
    const char* page;
};

constexpr ClickTarget ClickTargets[] = {
    {"E1", "Form4"},          {"E2", "DOCs2"},    {"E3", "DOCS3"},
    {"E4", "DOCS4"},          {"E5", "DOCS5"},    {"E6", "DOCS6"},
    {"Picture1", "MAGISTRALES"}, {"ADELANTE", "MAGISTRALES"},
    {"Atras", "PROGRAMA_EVENTO3"}, {"Menu", "Form1"},
};

} // namespace

IndexPage::IndexPage() : Page("Form3", layouts::indexLayout()) {}

void IndexPage::wireControls()
{
    // Each handler captures its pair by value; the strings are literals held in a constexpr table,
    // so they outlive the page.
    for (const HoverImagePair& pair : HoverPairs)
        picture(pair.control)->onMouseMove =
            [this, pair] { shell::loadImage(*this, pair.control, pair.hover); };
    for (const ClickTarget& target : ClickTargets)
        picture(target.control)->onClick = [target] { shell::GoToPage(target.page); };
    // Moves over the page itself, rather than over an image, reach Form_MouseMove.
    window()->onMouseMove = [this] { Form_MouseMove(); };
}

void IndexPage::Form_Load()
{
    movie("TITULO")->setMovie(platform::AppFolder() + QStringLiteral("\\SWF\\TITULO_EJES_TEMATICOS.swf"));
    setTop(0);
    setHeight(shell::PageHeight);
    setWidth(shell::PageWidth);
}

// Every move over the bare page reads all seven files again, whether or not
// an image shows its hover picture: the images stay in step with the files.
void IndexPage::Form_MouseMove()
{
    shell::loadImages(*this, ResetImages);
}

std::unique_ptr<shell::Page> makeIndexPage()
{
    return std::make_unique<IndexPage>();
}

std::vector<const char*> indexPageTargets()
{
    // The navigator learns the index's targets from the same table the click handlers use, so the
    // two cannot differ.
    return shell::Navigator::pagesOf(ClickTargets);
}

} // namespace quirven::catalogue
