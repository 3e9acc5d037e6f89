#pragma once

#include "layouts/PaperListTypes.h"
#include "shell/Page.h"

#include <QString>

namespace quirven::catalogue {

// What a list page's Load does to its window and buttons.
enum class ListLoad {
    SizeOnly,          // Height, then Width; the buttons stay where laid out
    TopSizeButtonRow,  // Top 0, Height, Width, then the navigation button row
};

struct NavTargets {
    const char* menu;
    const char* atras;
    const char* adelante;
};

// One of the ten list pages: its Load and where its buttons lead. The paper
// list it shows is the layouts' (layouts::paperListOf).
struct ListPageMember {
    const char* name;
    ListLoad load;
    NavTargets targets;
};

// A title's document path relative to AppFolder, as the catalogue writes it.
QString documentPath(const layouts::PaperTitle& title);

// The keynote page and the axis pages: titles that turn TitleHoverColour
// under the mouse, back to TitleColour over the bare page, and open their
// document when clicked.
class PaperListPage : public shell::Page {
public:
    PaperListPage(const ListPageMember& member, const layouts::PaperList& list);

    const layouts::PaperList& paperList() const { return list_; }

protected:
    void Form_Load() override;
    void Form_MouseMove() override;
    void wireControls() override;

private:
    void DOC_MouseMove(const layouts::PaperTitle& title);
    void DOC_Click(const layouts::PaperTitle& title);
    void Menu_Click();
    void Atras_Click();
    void ADELANTE_Click();

    const ListPageMember& member_;
    const layouts::PaperList& list_;
};

} // namespace quirven::catalogue
