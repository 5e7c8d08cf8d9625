/*
 * Reads a single-instance mark's record and decides whether its owner is a live instance on this
 * computer. markRecordOf turns the mark's bytes into a MarkRecord. ThisComputer::current gathers
 * this computer's host name, machine id, boot id and a /proc lookup of executables.
 * ownerIsRunningInstance compares the two, and asks the lookup only after the computer and boot
 * agree.
 */
#include "app/MarkRecord.h"

#include "core/InstanceGuard.h"

#include <QFile>
#include <QSysInfo>
#include <climits>
#include <unistd.h>

namespace tavren {
namespace {

QString executableOfProcess(qint64 pid) {
    // Linux names a process's executable in /proc; a process that has ended (or a zombie)
    // names none. A program file replaced while it runs is marked as deleted there.
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    char target[PATH_MAX];
    const ssize_t size = ::readlink(link.constData(), target, sizeof target);
    if (size <= 0)
        return QString();
    // readlink writes no terminating zero, so the byte count it returns sets the path's length.
    QByteArray path(target, size);
    const QByteArray deleted(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return QFile::decodeName(path);
}

} // namespace

std::optional<MarkRecord> markRecordOf(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    bool ok = false;
    MarkRecord record;
    record.pid = lines.value(0).toLongLong(&ok);
    if (!ok || record.pid <= 0)
        return std::nullopt;
    record.host = QString::fromUtf8(lines.value(2));
    record.machineId = lines.value(3);
    record.bootId = lines.value(4);
    return record;
}

ThisComputer ThisComputer::current() {
    return {QSysInfo::machineHostName(), QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId(),
            executableOfProcess};
}

bool ownerIsRunningInstance(const MarkRecord& record, const QString& instanceName,
                            const ThisComputer& computer) {
    // Host name decides only when either machine id is unknown, and an empty recorded host never
    // matches.
    const bool bothIds = !record.machineId.isEmpty() && !computer.machineId.isEmpty();
    const bool sameComputer = bothIds ? record.machineId == computer.machineId
                                      : !record.host.isEmpty() && record.host == computer.host;
    // An unknown boot id on either side is not taken as another boot.
    const bool otherBoot =
        !record.bootId.isEmpty() && !computer.bootId.isEmpty() && record.bootId != computer.bootId;
    if (!sameComputer || otherBoot)
        return false;
    const QString executable = computer.executableOf(record.pid);
    return !executable.isEmpty() &&
           instanceNameFor(executable).compare(instanceName, Qt::CaseInsensitive) == 0;
}

} // namespace tavren
