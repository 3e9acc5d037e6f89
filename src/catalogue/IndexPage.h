#pragma once

#include "shell/Page.h"

#include <memory>
#include <vector>

namespace quirven::catalogue {

// The thematic-axis index Form3: the entry to the catalogue. Each of its
// seven images lights up under the mouse and leads to its list page; a move
// over the bare page puts all seven normal images back.
class IndexPage : public shell::Page {
public:
    IndexPage();

protected:
    void Form_Load() override;
    void Form_MouseMove() override;
    void wireControls() override;
};

std::unique_ptr<shell::Page> makeIndexPage();
// The pages the index page's images and buttons lead to.
std::vector<const char*> indexPageTargets();

} // namespace quirven::catalogue
