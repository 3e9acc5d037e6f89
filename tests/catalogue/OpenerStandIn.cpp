/*
 * The constructor writes the script into bin of a temporary directory and puts bin first on PATH;
 * the destructor restores PATH. Each run appends to opened and pids in the directory's root, which
 * records() and processIds() read back. setEnding rewrites the script, and release() creates the
 * file that its wait loop polls.
 */
#include "catalogue/OpenerStandIn.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace quirven::testing::lists {

namespace {
// The variable here is bin's parent, where linesOf looks. An argument a b makes the record 1 <a
// b>, matching recordOf.
const char Record[] = R"(#!/bin/sh
here="$(dirname "$0")/.."
record="$#"
for argument in "$@"; do record="$record <$argument>"; done
# One write, so that records of openers running at once do not interleave.
printf '%s\n' "$record" >> "$here/opened"
echo $$ >> "$here/pids"
)";

const char WaitForRelease[] = R"(while [ ! -e "$here/released" ]; do sleep 0.02; done
)";

// The fields of /proc/PID/stat after the command's name, which may hold
// blanks and brackets itself.
QList<QByteArray> statFieldsOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The last ')' ends the name even when the name holds one; adding 2 skips it and the blank, so
    // field 0 is the state.
    return line.mid(line.lastIndexOf(')') + 2).split(' ');
}
} // namespace

OpenerStandIn::OpenerStandIn() : savedPath_(qgetenv("PATH"))
{
    QDir(dir_.path()).mkpath(QStringLiteral("bin"));
    // Writes the default script at once, so an opener exists before any setEnding.
    writeScript({});
    qputenv("PATH", QFile::encodeName(dir_.filePath(QStringLiteral("bin"))) + ':' + savedPath_);
}

OpenerStandIn::~OpenerStandIn()
{
    qputenv("PATH", savedPath_);
}

void OpenerStandIn::writeScript(const QByteArray& ending) const
{
    QFile script(dir_.filePath(QStringLiteral("bin/xdg-open")));
    script.open(QIODevice::WriteOnly | QIODevice::Truncate);
    script.write(Record);
    script.write(ending);
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void OpenerStandIn::makeUnavailable()
{
    QDir(dir_.path()).mkpath(QStringLiteral("empty"));
    // PATH becomes the empty directory alone rather than having it prepended; the destructor
    // restores PATH.
    qputenv("PATH", QFile::encodeName(dir_.filePath(QStringLiteral("empty"))));
}

void OpenerStandIn::setEnding(const QByteArray& lines, bool waitForRelease)
{
    writeScript((waitForRelease ? QByteArray(WaitForRelease) : QByteArray()) + lines + '\n');
}

void OpenerStandIn::release() const
{
    QFile(dir_.filePath(QStringLiteral("released"))).open(QIODevice::WriteOnly);
}

QList<QByteArray> OpenerStandIn::linesOf(const char* file) const
{
    QFile log(dir_.filePath(QString::fromLatin1(file)));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Only whole lines: the last piece is empty, or a line still being
    // written.
    QList<QByteArray> lines = log.readAll().split('\n');
    // readAll() of a\nb\n splits into a, b and an empty piece; an empty file gives one empty piece
    // and so no lines.
    lines.removeLast();
    return lines;
}

QList<QByteArray> OpenerStandIn::records() const
{
    return linesOf("opened");
}

bool OpenerStandIn::waitForRecords(int count, int timeoutMs) const
{
    // The record and the pid are two separate writes, so both counts are awaited before a caller
    // reads processIds().
    return QTest::qWaitFor([&] { return records().size() >= count && processIds().size() >= count; }, timeoutMs);
}

QList<pid_t> OpenerStandIn::processIds() const
{
    QList<pid_t> ids;
    for (const QByteArray& line : linesOf("pids"))
        ids.push_back(pid_t(line.toInt()));
    return ids;
}

char processState(pid_t pid)
{
    const QList<QByteArray> fields = statFieldsOf(pid);
    return fields.isEmpty() ? 0 : fields.front().at(0);
}

pid_t sessionOf(pid_t pid)
{
    // state, parent, process group, session
    const QList<QByteArray> fields = statFieldsOf(pid);
    return fields.size() > 3 ? pid_t(fields[3].toInt()) : 0;
}

} // namespace quirven::testing::lists
