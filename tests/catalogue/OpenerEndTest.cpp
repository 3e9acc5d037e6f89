// How the desktop's opener ends, as the user sees it: a failure is said over
// the page on screen, success says nothing, and an opener still running
// outlives the navigator. Each opener is a real child process.
#include "catalogue/DocumentMessage.h"
#include "catalogue/ListPageFixture.h"

#include <QCoreApplication>
#include <QProcess>

#include <csignal>

namespace quirven::testing::lists {
namespace {

class OpenerEnd : public AxisOneWithOpener {
protected:
    QString document() const { return content.path(onDisk(documentOf("Form4", "DOC3"))); }

    // Clicks DOC3 and comes back once its opener has ended and been reaped:
    // a reaped process is gone from /proc, a zombie stays there.
    ::testing::AssertionResult clickAndWaitForTheOpenersEnd()
    {
        click("DOC3");
        if (!opener.waitForRecords(1))
            return ::testing::AssertionFailure() << "the opener did not run";
        const pid_t pid = opener.processIds().front();
        if (!QTest::qWaitFor([&] { return processState(pid) == 0; }, 5000))
            return ::testing::AssertionFailure() << "the opener is left in state " << processState(pid);
        return ::testing::AssertionSuccess();
    }

    // What the user sees of the page.
    struct Seen {
        std::string page;
        QPoint place;
        std::vector<QColor> colours;
        bool operator==(const Seen&) const = default;
    };
    Seen seen()
    {
        Seen now{current().name(), current().window()->pos(), {}};
        for (const ExpectedTitle& title : titlesOf("Form4"))
            now.colours.push_back(current().label(title.control)->foreColor());
        return now;
    }
};

struct Ending {
    const char* name;
    const char* lines;   // how the stand-in ends
    const char* reason;  // in the message window; none for success
    const char* line;    // the end of the line on standard error
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

constexpr Ending Endings[] = {
    {"Success", "exit 0", nullptr, nullptr},
    {"BadCommandLine", "exit 1", "no aceptó la orden", "(exit 1)"},
    {"NoViewer", "exit 3", "No hay en este sistema un programa", "(exit 3)"},
    {"ActionFailed", "exit 4", "no pudo abrirlo", "(exit 4)"},
    {"OtherFailure", "exit 9", "terminó con un error", "(exit 9)"},
    {"Killed", "kill -KILL $$", "se interrumpió", "signal 9"},
};

class OpenerEndings : public OpenerEnd, public ::testing::WithParamInterface<Ending> {};

TEST_P(OpenerEndings, AFailureIsSaidOverThePageWhichStaysAsItWas)
{
    const Ending& ending = GetParam();
    opener.setEnding(ending.lines);
    moveOver("DOC3");
    const Seen before = seen();
    ::testing::AssertionResult ended = ::testing::AssertionFailure();
    const QStringList lines = errorLinesOf([&] { ended = clickAndWaitForTheOpenersEnd(); });
    ASSERT_TRUE(ended);
    if (!ending.reason) {
        EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
        EXPECT_TRUE(messagesOver(current().window()).isEmpty());
    } else {
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.front().startsWith("quirven: " + document() + ": ")) << lines.front().toStdString();
        EXPECT_TRUE(lines.front().endsWith(QString::fromUtf8(ending.line))) << lines.front().toStdString();
        EXPECT_TRUE(saysWhyItDidNotOpen(current().window(), document(), ending.reason));
    }
    EXPECT_TRUE(seen() == before);
}

INSTANTIATE_TEST_SUITE_P(XdgOpen, OpenerEndings, ::testing::ValuesIn(Endings),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(OpenerEnd, AFailureAfterThePageWasLeftIsSaidOverThePageThenOnScreen)
{
    opener.setEnding("exit 3", true);
    click("DOC3");
    ASSERT_TRUE(opener.waitForRecords(1));
    const pid_t pid = opener.processIds().front();
    click("ADELANTE");
    ASSERT_STREQ(current().name(), "DOCs2");
    opener.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return processState(pid) == 0; }, 5000));
    EXPECT_TRUE(saysWhyItDidNotOpen(current().window(), document(), "No hay en este sistema un programa"));
}

// The message is a window of its own: a drag that starts on it is the
// message's, whatever part of the page lies beneath.
TEST_F(OpenerEnd, ADragOverTheMessageLeavesThePageBeneathAlone)
{
    opener.setEnding("exit 3");
    ASSERT_TRUE(clickAndWaitForTheOpenersEnd());
    ASSERT_EQ(messagesOver(current().window()).size(), 1);
    QMessageBox* message = messagesOver(current().window()).front();
    const char* beneath = titlesOf("Form4").front().control;
    ASSERT_STRNE(beneath, "DOC3");
    const QPoint onMessage(4, 4);
    message->move(current().window()->mapToGlobal(centreOf(beneath)) - onMessage);
    ASSERT_EQ(message->childAt(onMessage), nullptr) << "no bare margin there";

    deliverNow(message->windowHandle(), onMessage, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    deliverNow(message->windowHandle(), onMessage + QPoint(1, 1), QEvent::MouseMove, Qt::LeftButton, Qt::NoButton);
    deliverNow(message->windowHandle(), onMessage + QPoint(1, 1), QEvent::MouseButtonRelease, Qt::NoButton,
               Qt::LeftButton);
    EXPECT_EQ(current().label(beneath)->foreColor(), Title);
}

// A viewer the user opened stays open when the navigator ends. The end is a
// real one: this test program runs again as a child, clicks a title with an
// opener that keeps running, closes the page and returns from main().
constexpr char ChildRole[] = "QUIRVEN_TEST_ENDS_WITH_OPENER_RUNNING";

// The child's part, with the parent's stand-in on PATH.
class NavigatorEnd : public NavigatorTest {};

TEST_F(NavigatorEnd, ChildPart_EndsWithItsOpenerRunning)
{
    if (qEnvironmentVariableIsEmpty(ChildRole))
        GTEST_SKIP() << "the child's part of AnOpenerStillRunningOutlivesTheNavigator";
    writeDocumentsOf(content, "Form4");
    start("Form4");
    click("DOC3");
    current().window()->close();
    EXPECT_TRUE(programEnded);
}

TEST_F(OpenerEnd, AnOpenerStillRunningOutlivesTheNavigator)
{
    opener.setEnding("exec sleep 60");
    QProcess navigator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildRole), QStringLiteral("1"));
    navigator.setProcessEnvironment(environment);
    navigator.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=NavigatorEnd.ChildPart_EndsWithItsOpenerRunning")});
    ASSERT_TRUE(navigator.waitForFinished(60000));
    EXPECT_EQ(navigator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(navigator.exitCode(), 0) << navigator.readAllStandardOutput().toStdString();
    EXPECT_FALSE(navigator.readAllStandardError().contains("quirven:"));

    ASSERT_TRUE(opener.waitForRecords(1));
    const pid_t pid = opener.processIds().front();
    const char state = processState(pid);
    EXPECT_TRUE(state != 0 && state != 'Z') << "state " << state;
    // In a session of its own, which a terminal's hang-up does not reach.
    EXPECT_EQ(sessionOf(pid), pid);
    ::kill(pid, SIGKILL);
}

} // namespace
} // namespace quirven::testing::lists
