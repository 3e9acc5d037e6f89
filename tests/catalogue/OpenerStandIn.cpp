#include "catalogue/OpenerStandIn.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace quirven::testing::lists {

namespace {
const char Script[] = R"(#!/bin/sh
{
  printf '%s' "$#"
  for argument in "$@"; do printf ' <%s>' "$argument"; done
  printf '\n'
} >> "$(dirname "$0")/../opened"
)";
} // namespace

OpenerStandIn::OpenerStandIn() : savedPath_(qgetenv("PATH"))
{
    QDir(dir_.path()).mkpath(QStringLiteral("bin"));
    QFile script(dir_.filePath(QStringLiteral("bin/xdg-open")));
    script.open(QIODevice::WriteOnly);
    script.write(Script);
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(dir_.filePath(QStringLiteral("bin"))) + ':' + savedPath_);
}

OpenerStandIn::~OpenerStandIn()
{
    qputenv("PATH", savedPath_);
}

void OpenerStandIn::makeUnavailable()
{
    QDir(dir_.path()).mkpath(QStringLiteral("empty"));
    qputenv("PATH", QFile::encodeName(dir_.filePath(QStringLiteral("empty"))));
}

QList<QByteArray> OpenerStandIn::records() const
{
    QFile log(dir_.filePath(QStringLiteral("opened")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Only whole lines: the last piece is empty, or a record still being
    // written.
    QList<QByteArray> lines = log.readAll().split('\n');
    lines.removeLast();
    return lines;
}

bool OpenerStandIn::waitForRecords(int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return records().size() >= count; }, timeoutMs);
}

} // namespace quirven::testing::lists
