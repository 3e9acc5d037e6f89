#include "catalogue/IndexPage.h"

namespace quirven::catalogue {

namespace {
const layouts::PageLayout BareIndex{.caption = "Ponencias:", .clientWidth = 15195, .clientHeight = 10530, .icon = "icon"};
}

std::unique_ptr<shell::Page> makeIndexPage()
{
    return std::make_unique<shell::Page>("Form3", BareIndex);
}

} // namespace quirven::catalogue
