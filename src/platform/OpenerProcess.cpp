#include "platform/OpenerProcess.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quirven::platform {

namespace {

// By its system call: glibc's wrapper is newer than some of the systems the
// program runs on, and its header lacks C linkage in some releases.
int pidfdOf(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// Waits for one child without blocking: a pidfd turns readable when the child
// ends. Kernels without pidfd_open get a poll, only while the child runs.
// Owned by the application object, so it goes when the event loop does; its
// destructor leaves the child alone (QProcess's would kill it).
class ChildWatch : public QObject {
public:
    ChildWatch(pid_t pid, std::function<void(ProgramEnd)> onEnd)
        : QObject(QCoreApplication::instance()), pid_(pid), onEnd_(std::move(onEnd)), pidfd_(pidfdOf(pid))
    {
        if (pidfd_ >= 0) {
            notifier_ = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, &ChildWatch::check);
        } else {
            poll_ = new QTimer(this);
            connect(poll_, &QTimer::timeout, this, &ChildWatch::check);
            poll_->start(200);
        }
    }

    ~ChildWatch() override
    {
        // The notifier lets go of the descriptor before it is closed.
        delete notifier_;
        if (pidfd_ >= 0)
            ::close(pidfd_);
    }

private:
    void check()
    {
        int status = 0;
        const pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
        if (reaped == 0 || (reaped < 0 && errno == EINTR))
            return;
        // Stop watching before the handler runs: it may show a window and
        // spin an event loop of its own.
        if (notifier_)
            notifier_->setEnabled(false);
        if (poll_)
            poll_->stop();
        deleteLater();
        // Reaped elsewhere (SIGCHLD ignored): how it ended is unknown, and
        // nothing is said.
        if (reaped == pid_)
            onEnd_(WIFSIGNALED(status) ? ProgramEnd{true, WTERMSIG(status)} : ProgramEnd{false, WEXITSTATUS(status)});
    }

    pid_t pid_;
    std::function<void(ProgramEnd)> onEnd_;
    int pidfd_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* poll_ = nullptr;
};

// The parts of a spawn's set-up that need releasing, released on every path.
struct SpawnSetup {
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

} // namespace

int startWatchedProgram(const char* program, const QByteArray& argument, std::function<void(ProgramEnd)> onEnd)
{
    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // A fresh session, every signal at its default and none blocked: the
    // program starts as a desktop would start it, whatever this process
    // ignores or blocks.
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setsigdefault(&setup.attributes, &all);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    QByteArray argumentCopy = argument;
    char* argv[] = {const_cast<char*>(program), argumentCopy.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program, &setup.actions, &setup.attributes, argv, environ);
    if (failed)
        return failed;
    new ChildWatch(pid, std::move(onEnd));
    return 0;
}

} // namespace quirven::platform
