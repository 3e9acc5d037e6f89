#pragma once

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

namespace quirven::testing::lists {

// A stand-in xdg-open, first on PATH while it lives, that appends one record
// per run to a file: the number of its arguments, then each argument between
// angle brackets, byte for byte.
class OpenerStandIn {
public:
    OpenerStandIn();
    ~OpenerStandIn();
    OpenerStandIn(const OpenerStandIn&) = delete;
    OpenerStandIn& operator=(const OpenerStandIn&) = delete;

    // PATH holds no xdg-open at all while this is set.
    void makeUnavailable();

    QList<QByteArray> records() const;
    // The opener runs detached: waits until `count` records have arrived.
    bool waitForRecords(int count, int timeoutMs = 5000) const;

    static QByteArray recordOf(const QByteArray& argument) { return "1 <" + argument + ">"; }

private:
    QTemporaryDir dir_;
    QByteArray savedPath_;
};

} // namespace quirven::testing::lists
