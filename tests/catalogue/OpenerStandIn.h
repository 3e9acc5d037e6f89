#pragma once

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

#include <sys/types.h>

namespace quirven::testing::lists {

// A stand-in xdg-open, first on PATH while it lives, that appends one record
// per run to a file: the number of its arguments, then each argument between
// angle brackets, byte for byte. It notes its process id too, and then ends
// as it is told.
class OpenerStandIn {
public:
    OpenerStandIn();
    ~OpenerStandIn();
    OpenerStandIn(const OpenerStandIn&) = delete;
    OpenerStandIn& operator=(const OpenerStandIn&) = delete;

    // PATH holds no xdg-open at all while this is set.
    void makeUnavailable();

    // Shell lines the stand-in runs after its record, "exit 3" or "exec sleep
    // 60"; until set, it exits 0. With `waitForRelease` it first waits until
    // release() is called.
    void setEnding(const QByteArray& lines, bool waitForRelease = false);
    void release() const;

    QList<QByteArray> records() const;
    // The page does not wait for the opener: waits until `count` records
    // (and their process ids) have arrived.
    bool waitForRecords(int count, int timeoutMs = 5000) const;
    QList<pid_t> processIds() const;

    static QByteArray recordOf(const QByteArray& argument) { return "1 <" + argument + ">"; }

private:
    void writeScript(const QByteArray& ending) const;
    QList<QByteArray> linesOf(const char* file) const;

    QTemporaryDir dir_;
    QByteArray savedPath_;
};

// What the system says of a process: 'R', 'S', 'Z' and so on, or 0 when
// there is no such process (any more).
char processState(pid_t pid);
// Its session, or 0 when there is no such process.
pid_t sessionOf(pid_t pid);

} // namespace quirven::testing::lists
