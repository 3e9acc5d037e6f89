// Every page name is checked when the pages are registered: a page
// registered twice, a start page or a target that is no page stops the
// start-up, never a click.
#include "support/NavigatorTest.h"

#include "shell/Navigator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using quirven::shell::Navigator;
using quirven::shell::Page;

std::unique_ptr<Page> noPage()
{
    return nullptr;
}

// The check's one line, or empty when it passes.
std::string checkLineOf(const Navigator& navigator)
{
    try {
        navigator.checkPageNames();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return {};
}

TEST(PageTargets, AMisspeltTargetFailsTheCheckNamingPageAndTarget)
{
    Navigator navigator;
    navigator.registerPage("Form1", noPage, {"Form2", "DOCS9"});
    navigator.registerPage("Form2", noPage, {"Form1", nullptr});
    navigator.setStartPage("Form1");
    const std::string line = checkLineOf(navigator);
    EXPECT_NE(line.find("Form1 goes to DOCS9"), std::string::npos) << line;
    EXPECT_NE(line.find("Form2 goes to (none)"), std::string::npos) << line;
    EXPECT_EQ(line.find("goes to Form2"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST(PageTargets, TargetsRegisteredLaterStillCount)
{
    Navigator navigator;
    navigator.registerPage("Form1", noPage, {"Form3"});
    navigator.registerPage("Form3", noPage, {"Form1"});
    navigator.setStartPage("Form3");
    EXPECT_EQ(checkLineOf(navigator), "");
}

TEST(PageTargets, APageRegisteredTwiceOrAStartPageThatIsNoPageFailsTheCheck)
{
    const struct {
        const char* secondName;
        const char* startPage;
        const char* said;
    } cases[] = {
        {"Form1", "Form1", "page Form1 registered twice"},
        {"Form2", "Form9", "the start page Form9 is no page"},
        {"Form2", nullptr, "the start page (none) is no page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        Navigator navigator;
        navigator.registerPage("Form1", noPage, {"Form1"});
        navigator.registerPage(c.secondName, noPage, {"Form1"});
        navigator.setStartPage(c.startPage);
        const std::string line = checkLineOf(navigator);
        EXPECT_NE(line.find(c.said), std::string::npos) << line;
    }
}

// The real pages: the fixture registers them all, which runs the check; each
// kind of page hands its own table of targets to it.
class RegisteredPageTargets : public quirven::testing::NavigatorTest {};

TEST_F(RegisteredPageTargets, EachKindOfPageDeclaresWhereItsButtonsLead)
{
    EXPECT_NO_THROW(navigator().checkPageNames());
    const struct {
        const char* page;
        Navigator::Targets targets;
    } cases[] = {
        {"Form1", {"Form2", "PROGRAMA_EVENTO", "Form3", "Form5", "DirectorioZELT", "CREDITOS", "QUIRVEN",
                   "QUIRVEN", "Form1", "Form1"}},
        {"Form3", {"Form4", "DOCs2", "DOCS3", "DOCS4", "DOCS5", "DOCS6", "MAGISTRALES", "MAGISTRALES",
                   "PROGRAMA_EVENTO3", "Form1"}},
        {"CREDITOS", {"Form1", "DIRCOMISION"}},
        {"Form5", {"Form1", "DOCS6", "DirectorioZELT"}},
        {"DOCS6_2", {"Form1", "DOCS6", "Form5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const Navigator::Targets& declared = navigator().targetsOf(c.page);
        ASSERT_EQ(declared.size(), c.targets.size());
        for (size_t i = 0; i < declared.size(); ++i)
            EXPECT_STREQ(declared[i], c.targets[i]);
    }
}

} // namespace
