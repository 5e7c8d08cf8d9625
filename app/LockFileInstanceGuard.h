#pragma once

#include "core/InstanceGuard.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/stat.h>

namespace tavren {

// One Tavren rings a school's bells on a computer, whoever runs it: the instance mark is a lock
// file in a folder that every user of the computer sees and chooses alike (/run/lock where it is
// open to all, /tmp otherwise; never the user's runtime folder), named from the school folder's
// identity (its device and inode), so that every path to one folder, a symbolic link or a bind
// mount, names one school. The instance name is not part of it: two programs on one school are
// one too many. Several computers on one school folder each have their own marks.
//
// The running instance keeps its mark locked for as long as it runs; the lock ends with its
// process whatever way that ends, and a mark that is not locked is stale, however young or old.
// Marks are readable by every user, so that any start can test the lock (a shared lock tried on
// a read-only descriptor). The user's own mark also counts as running when its record names a
// live process of this program on this computer working in this school folder. Any other own
// mark (killed, crashed, garbled, unreadable) is stale, removed and made anew: a bell program
// that could not be started again would ring nothing.
//
// What the user cannot or must not remove from a shared folder, another user's stale mark, a
// folder, a symbolic link, a mark that cannot be read, is left alone: the mark takes the next of
// a few names, tried in the same order by every user, and every start looks under all of them
// for a live mark. A link is never followed. Starts take turns (a lock on the folder of the
// marks) in looking at and making marks, so that of two starts at the same moment one runs.
// Where no mark can be made at all, the instance runs without one and says so, once, in the
// `tavren.instance` log.
class LockFileInstanceGuard : public InstanceGuard {
public:
    // How many names a school's mark may take.
    static constexpr int kNames = 8;

    // `markFolder`: the folder of the marks; sharedFolder() when empty (tests give their own).
    // `school`: the school folder, as the system names it; the current folder when empty, as it
    // is at each look.
    explicit LockFileInstanceGuard(QString markFolder = QString(),
                                   QByteArray school = QByteArray());
    ~LockFileInstanceGuard() override;
    LockFileInstanceGuard(const LockFileInstanceGuard&) = delete;
    LockFileInstanceGuard& operator=(const LockFileInstanceGuard&) = delete;

    // Whether the school's instance runs now. The instance name only serves to recognise the
    // program in the record of the user's own mark.
    bool isRunning(const QString& instanceName) override;
    bool add(const QString& instanceName) override;
    void remove() override;

    // The folder of every user's marks: /run/lock where it is a folder of the administrator
    // that every user may write in (sticky, open to all), /tmp otherwise. It depends on the
    // computer alone, never on a user's environment, so that every user finds the same.
    static QString sharedFolder();
    // The school's mark under its name `index` (0 first, up to kNames - 1); empty when the
    // school folder cannot be looked at.
    QString markPath(int index = 0) const;

private:
    // What the system says of the school folder; nothing when it cannot be looked at.
    std::optional<struct stat> schoolFolder() const;
    QByteArray markPathOf(const struct stat& school, int index) const;

    QByteArray m_folder;
    QByteArray m_school;
    // The mark this instance holds locked, when it holds one.
    int m_fd = -1;
    QByteArray m_markPath;
};

} // namespace tavren
