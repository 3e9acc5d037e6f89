// Input the window system had already addressed to a catalogue window when a
// click there moved to another page: Qt still delivers it to the window left,
// which lives on, hidden, until the event loop's next turn.
#include "catalogue/ListPageFixture.h"
#include "catalogue/OpenerStandIn.h"

#include "shell/Page.h"

#include <QTest>

namespace quirven::testing::lists {
namespace {

enum class Input { Move, Click };

struct LateInput {
    const char* name;
    const char* page;     // the page the user leaves
    const char* leaveBy;  // the control clicked to leave it
    const char* reached;
    Input input;          // what follows in the same turn, on the window left
    const char* at;       // a control of the page left, or none for its bare page
};

void PrintTo(const LateInput& late, std::ostream* out)
{
    *out << late.name;
}

constexpr LateInput LateInputs[] = {
    {"ListBarePageMove", "DOCS3", "ADELANTE", "DOCS3_2", Input::Move, nullptr},
    {"ListTitleMove", "DOCS3", "ADELANTE", "DOCS3_2", Input::Move, "DOC10"},
    {"ListTitleClick", "DOCS3", "ADELANTE", "DOCS3_2", Input::Click, "DOC10"},
    {"ListMenuClick", "DOCS3", "ADELANTE", "DOCS3_2", Input::Click, "Menu"},
    {"IndexImageClick", "Form3", "E1", "Form4", Input::Click, "E2"},
};

class LeftWindowInput : public NavigatorTest, public ::testing::WithParamInterface<LateInput> {
protected:
    void SetUp() override
    {
        NavigatorTest::SetUp();
        content.writeButtons();
        writeDocumentsOf(content, GetParam().page);
        // A document handed on now would give a line on standard error at
        // once, rather than a record of an opener some time later.
        opener.makeUnavailable();
    }

    OpenerStandIn opener;
};

TEST_P(LeftWindowInput, ReachesNoPage)
{
    const LateInput& late = GetParam();
    start(late.page);
    moveTo(BarePage);
    QWindow* left = current().window()->windowHandle();
    const QPoint leave = centreOf(late.leaveBy);
    const QPoint then = late.at ? centreOf(late.at) : BarePage;
    moveTo(leave);

    deliverNow(left, leave, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    deliverNow(left, leave, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    ASSERT_STREQ(current().name(), late.reached);
    shell::Page& reached = current();
    ::testing::internal::CaptureStderr();
    if (late.input == Input::Move) {
        deliverNow(left, then, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    } else {
        deliverNow(left, then, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        deliverNow(left, then, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    }
    QCoreApplication::processEvents();
    const std::string written = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(&current(), &reached);
    EXPECT_STREQ(current().name(), late.reached);
    EXPECT_EQ(written, "") << "nothing is opened from a page left";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LeftWindowInput, ::testing::ValuesIn(LateInputs),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace quirven::testing::lists
