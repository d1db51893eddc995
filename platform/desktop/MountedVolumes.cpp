/*
 * Chooses which mounts the file browser shows as volumes. mountedVolumes() turns each mount Qt
 * reports into a MountRecord, reading the disk's removable flag from sysfs. It filters each record
 * with IsLocalVolume, converts it with VolumeOf and drops roots already listed.
 */
#include "platform/desktop/MountedVolumes.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// File systems reached over a network.
constexpr std::array<std::string_view, 14> NetworkFileSystems = {"nfs", "nfs4", "cifs", "smb3", "smbfs",
    "ncpfs", "afs", "9p", "ceph", "glusterfs", "davfs", "fuse.sshfs", "fuse.davfs2", "fuse.glusterfs"};

// The kernel's own file systems, which hold no user files.
constexpr std::array<std::string_view, 22> PseudoFileSystems = {"proc", "sysfs", "devtmpfs", "devpts",
    "cgroup", "cgroup2", "securityfs", "debugfs", "tracefs", "pstore", "bpf", "mqueue", "hugetlbfs",
    "configfs", "fusectl", "autofs", "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs", "squashfs",
    "rootfs"};

// Folders whose mounts belong to the system, not the user.
constexpr std::array<std::string_view, 5> SystemFolders = {"/proc", "/sys", "/dev", "/run", "/snap"};

// Where desktops mount removable media for the user.
constexpr std::array<std::string_view, 2> RemovableMediaFolders = {"/media", "/run/media"};

bool isBelow(const QString& path, std::string_view folder)
{
    const QString base = QString::fromLatin1(folder.data(), qsizetype(folder.size()));
    // The separator keeps "/media" from matching "/mediafiles", while "/media" itself still
    // matches.
    return path == base || path.startsWith(base + u'/');
}

bool listed(std::string_view name, const auto& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The kernel's "removable" flag of the disk holding a device such as /dev/sdb1.
bool removableDisk(const QByteArray& device)
{
    if (!device.startsWith("/dev/"))
        return false;
    // "/dev/sdb1" becomes "/sys/class/block/sdb1". The device's own flag is read first, then the
    // one a folder above; the first file that opens decides.
    const QString block = QStringLiteral("/sys/class/block/") + QFile::decodeName(device.mid(5));
    for (const QString& flag : {block + QStringLiteral("/removable"), block + QStringLiteral("/../removable")}) {
        QFile file(flag);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll().trimmed() == "1";
    }
    return false;
}

} // namespace

bool IsLocalVolume(const MountRecord& mount)
{
    const std::string_view type(mount.fileSystem.constData(), size_t(mount.fileSystem.size()));
    // Network and kernel file systems, and mounts that are not folders, are never listed.
    if (!mount.isFolder || listed(type, NetworkFileSystems) || listed(type, PseudoFileSystems))
        return false;
    // This check comes before the system folders because /run/media lies under /run, which would
    // otherwise exclude it.
    if (isBelow(mount.root, "/run/media"))
        return true;
    return std::none_of(SystemFolders.begin(), SystemFolders.end(),
        [&](std::string_view folder) { return isBelow(mount.root, folder); });
}

Volume VolumeOf(const MountRecord& mount)
{
    const bool mediaFolder = std::any_of(RemovableMediaFolders.begin(), RemovableMediaFolders.end(),
        [&](std::string_view folder) { return isBelow(mount.root, folder); });
    QString root = mount.root;
    // Every root ends in exactly one slash: "/home" becomes "/home/", and "/" stays "/".
    if (!root.endsWith(u'/'))
        root += u'/';
    // The volume is removable if its disk says so or if it is mounted under a media folder.
    return Volume{root, mount.removableMedium || mediaFolder};
}

QList<Volume> MountedVolumes::mountedVolumes()
{
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        const MountRecord mount{storage.rootPath(), storage.fileSystemType(),
            QFileInfo(storage.rootPath()).isDir(), removableDisk(storage.device())};
        if (!storage.isValid() || !IsLocalVolume(mount))
            continue;
        // A folder mounted over twice is one volume.
        const Volume volume = VolumeOf(mount);
        const auto same = [&](const Volume& listed) { return listed.root == volume.root; };
        // Roots are compared after VolumeOf has added the slash; of several mounts on one folder,
        // the first one is kept.
        if (std::none_of(volumes.begin(), volumes.end(), same))
            volumes.append(volume);
    }
    return volumes;
}
