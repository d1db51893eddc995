#pragma once

#include "platform/Drives.h"

// Volumes a test or benchmark chooses, usually temporary folders.
class FakeDrives final : public Drives {
public:
    QList<Volume> volumes;

    QList<Volume> mountedVolumes() override { return volumes; }
};
