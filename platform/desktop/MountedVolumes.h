#pragma once

#include "platform/Drives.h"

#include <QByteArray>

// The system's mounted volumes as Qt reports them.
class MountedVolumes final : public Drives {
public:
    QList<Volume> mountedVolumes() override;
};

// What the system tells of one mount.
struct MountRecord {
    QString root;          // the mount folder
    QByteArray fileSystem; // "ext4", "nfs4", "proc", ...
    bool isFolder = true;  // a file bound onto a file is no volume
    bool removableMedium = false;
};

// Whether a mount is a volume the browser lists, and the volume it is.
bool IsLocalVolume(const MountRecord& mount);
Volume VolumeOf(const MountRecord& mount);
