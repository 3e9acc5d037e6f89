// Every page a page can go to is checked when the pages are registered: a
// misspelt name stops the start-up, never a click.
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

TEST(PageTargets, AMisspeltTargetFailsTheCheckNamingPageAndTarget)
{
    Navigator navigator;
    navigator.registerPage("Form1", noPage, {"Form2", "DOCS9"});
    navigator.registerPage("Form2", noPage, {"Form1", nullptr});
    try {
        navigator.checkTargets();
        FAIL() << "the check passed";
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Form1 goes to DOCS9"), std::string::npos) << message;
        EXPECT_NE(message.find("Form2 goes to (none)"), std::string::npos) << message;
        EXPECT_EQ(message.find("goes to Form2"), std::string::npos) << message;
    }
}

TEST(PageTargets, TargetsRegisteredLaterStillCount)
{
    Navigator navigator;
    navigator.registerPage("Form1", noPage, {"Form3"});
    navigator.registerPage("Form3", noPage, {"Form1"});
    EXPECT_NO_THROW(navigator.checkTargets());
}

// The real pages: the fixture registers them all, which runs the check; each
// kind of page hands its own table of targets to it.
class RegisteredPageTargets : public quirven::testing::NavigatorTest {};

TEST_F(RegisteredPageTargets, EachKindOfPageDeclaresWhereItsButtonsLead)
{
    EXPECT_NO_THROW(navigator().checkTargets());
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
