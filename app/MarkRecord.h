#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tavren {

// What a single-instance mark records of the instance that left it, one item a line: its
// process id, its program's file name, the computer's host name, machine id and boot id.
struct MarkRecord {
    qint64 pid = 0;
    QString host;
    QByteArray machineId;
    QByteArray bootId;
};

// The record a mark file holds; nothing when its bytes hold none (empty, garbage, no positive
// process id on the first line).
std::optional<MarkRecord> markRecordOf(const QByteArray& bytes);

// What this computer says about the owner of a mark.
struct ThisComputer {
    QString host;
    QByteArray machineId;
    QByteArray bootId;
    // The executable file a running process runs; empty when there is no such process or it
    // cannot be seen.
    std::function<QString(qint64 pid)> executableOf;

    static ThisComputer current();
};

// Whether the record shows its owner to be a running instance of this name on this computer:
// the same computer (by machine id when both are known, else by host name) since the same
// boot, and a live process whose executable has this instance name (without regard to case).
bool ownerIsRunningInstance(const MarkRecord& record, const QString& instanceName,
                            const ThisComputer& computer);

} // namespace tavren
