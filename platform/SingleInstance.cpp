#include "platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& lockFolder)
    : lock(lockFolder + QStringLiteral("/varimbo.lock"))
{
    // A copy that runs for days is still running: only a dead owner makes a lock stale.
    lock.setStaleLockTime(0);
}

bool SingleInstance::acquire()
{
    return lock.isLocked() || lock.tryLock(0);
}

QString SingleInstance::defaultLockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}
