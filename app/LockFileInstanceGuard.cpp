#include "app/LockFileInstanceGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace tavren {

LockFileInstanceGuard::LockFileInstanceGuard(QString folder)
    : m_folder(std::move(folder)) {
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (m_folder.isEmpty())
        m_folder = QDir::tempPath();
}

LockFileInstanceGuard::~LockFileInstanceGuard() {
    remove();
}

QString LockFileInstanceGuard::lockPathFor(const QString& instanceName) const {
    const QByteArray hash =
        QCryptographicHash::hash(instanceName.toLower().toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(m_folder).filePath(QStringLiteral("tavren-%1.lock").arg(QString::fromLatin1(hash)));
}

bool LockFileInstanceGuard::isRunning(const QString& instanceName) {
    QLockFile probe(lockPathFor(instanceName));
    // Only a dead owner makes a mark stale; a live instance keeps it however long it runs.
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0))
        return probe.error() == QLockFile::LockFailedError;
    probe.unlock();
    return false;
}

bool LockFileInstanceGuard::add(const QString& instanceName) {
    auto lock = std::make_unique<QLockFile>(lockPathFor(instanceName));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

void LockFileInstanceGuard::remove() {
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

} // namespace tavren
