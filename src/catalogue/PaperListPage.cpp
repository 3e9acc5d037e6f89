/*
 * Drives a list page from its two tables. wireControls hooks each title label and the three
 * navigation pictures to the handlers below. Form_Load sizes the window as the member's ListLoad
 * says, and mouse moves recolour the titles. Clicking a title opens AppFolder plus its document
 * path, and each button goes to its fixed target.
 */
#include "catalogue/PaperListPage.h"

#include "catalogue/Llamar.h"
#include "layouts/PaperListLayout.h"
#include "platform/ContentPath.h"
#include "platform/Label.h"
#include "platform/PageWindow.h"
#include "platform/PictureBox.h"
#include "shell/ControlFactory.h"
#include "shell/Navigator.h"

namespace quirven::catalogue {

QString documentPath(const layouts::PaperTitle& title)
{
    // The three parts are joined with nothing between them and each is read as UTF-8: prefix
    // "\p\", author "x" and suffix ".pdf" give "\p\x.pdf".
    return QString::fromUtf8(title.prefix) + QString::fromUtf8(title.author) + QString::fromUtf8(title.suffix);
}

PaperListPage::PaperListPage(const ListPageMember& member, const layouts::PaperList& list)
    : Page(member.name, layouts::pageLayoutOf(list)), member_(member), list_(list)
{
}

void PaperListPage::wireControls()
{
    for (const layouts::PaperTitle& title : list_.titles) {
        platform::Label* control = label(title.control);
        // The lambdas keep a reference to the title inside list_.titles, so they stay valid as
        // long as that list does.
        control->onMouseMove = [this, &title] { DOC_MouseMove(title); };
        control->onClick = [this, &title] { DOC_Click(title); };
    }
    picture("Menu")->onClick = [this] { Menu_Click(); };
    picture("Atras")->onClick = [this] { Atras_Click(); };
    picture("ADELANTE")->onClick = [this] { ADELANTE_Click(); };
    window()->onMouseMove = [this] { Form_MouseMove(); };
}

void PaperListPage::Form_Load()
{
    // SizeOnly pages keep Top and the buttons where the layout put them; in the page table only
    // Form4 uses it.
    if (member_.load == ListLoad::SizeOnly) {
        setPageSize();
        return;
    }
    setTop(0);
    setPageSize();
    moveToNavButtonRow({"Menu", "Atras", "ADELANTE"});
}

void PaperListPage::Form_MouseMove()
{
    const QColor colour = shell::toColor(layouts::TitleColour);
    // A list with a resetOrder recolours exactly the controls it names, in that order, and skips
    // the titles loop; the colour is TitleColour either way.
    if (!list_.resetOrder.empty()) {
        for (const char* control : list_.resetOrder)
            label(control)->setForeColor(colour);
        return;
    }
    for (const layouts::PaperTitle& title : list_.titles)
        label(title.control)->setForeColor(colour);
}

void PaperListPage::DOC_MouseMove(const layouts::PaperTitle& title)
{
    label(title.control)->setForeColor(shell::toColor(layouts::TitleHoverColour));
}

void PaperListPage::DOC_Click(const layouts::PaperTitle& title)
{
    LLAMAR(platform::AppFolder() + documentPath(title));
}

void PaperListPage::Menu_Click()
{
    shell::GoToPage(member_.targets.menu);
}

void PaperListPage::Atras_Click()
{
    shell::GoToPage(member_.targets.atras);
}

void PaperListPage::ADELANTE_Click()
{
    shell::GoToPage(member_.targets.adelante);
}

} // namespace quirven::catalogue
