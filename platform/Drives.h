#pragma once

#include <QList>
#include <QString>

// A mounted local volume the user can keep melodies on: its mount folder, ending in "/".
struct Volume {
    QString root;
    bool removable = false; // a stick, a card, a disc: what takes the floppy's place
    bool operator==(const Volume&) const = default;
};

// The volumes mounted now, in the system's order: local ones only, neither network shares nor
// the kernel's pseudo file systems.
class Drives {
public:
    virtual ~Drives() = default;
    virtual QList<Volume> mountedVolumes() = 0;
};
