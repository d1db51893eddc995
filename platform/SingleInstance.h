#pragma once

#include <QLockFile>
#include <QString>

// Tells a second running copy of the program apart from the first. The lock is held for
// the life of this object; a lock left behind by a copy that crashed does not count.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockFolder);

    // Takes the lock; false when another running copy holds it.
    bool acquire();

    static QString defaultLockFolder();

private:
    QLockFile lock;
};
