#include "platform/desktop/LockFileInstance.h"

#include <QDir>
#include <QStandardPaths>

LockFileInstance::LockFileInstance(const QString& lockFolder)
    : lock(lockFolder + QStringLiteral("/varimbo.lock"))
{
    // A copy that runs for days is still running: only a dead owner makes a lock stale.
    lock.setStaleLockTime(0);
}

bool LockFileInstance::acquire()
{
    return lock.isLocked() || lock.tryLock(0);
}

QString LockFileInstance::defaultLockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}
