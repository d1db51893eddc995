#pragma once

#include "platform/SingleInstance.h"

#include <QLockFile>
#include <QString>

// A lock file in the user's runtime folder; a lock left behind by a copy that crashed does
// not count.
class LockFileInstance : public SingleInstance {
public:
    explicit LockFileInstance(const QString& lockFolder);

    bool acquire() override;

    static QString defaultLockFolder();

private:
    QLockFile lock;
};
