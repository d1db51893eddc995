/*
 * Checks how mount records become volumes. The tests cover which mounts count as local, how a root
 * is normalised, how removability is decided, and that the live system lists its root volume.
 */
#include "platform/desktop/MountedVolumes.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(MountedVolumes, LocalVolumesOnly)
{
    const struct {
        MountRecord mount;
        bool listed;
    } cases[] = {
        {{"/", "ext4"}, true},
        {{"/home", "btrfs"}, true},
        {{"/media/pupil/STICK", "vfat"}, true},
        {{"/run/media/pupil/CD", "iso9660"}, true},
        {{"/tmp", "tmpfs"}, true},
        {{"/mnt/share", "nfs4"}, false},
        {{"/mnt/win", "cifs"}, false},
        {{"/home/pupil/remote", "fuse.sshfs"}, false},
        {{"/proc", "proc"}, false},
        {{"/sys/fs/cgroup", "cgroup2"}, false},
        {{"/dev/shm", "tmpfs"}, false},
        {{"/run", "tmpfs"}, false},
        {{"/run/user/1000", "tmpfs"}, false},
        {{"/snap/core/1", "squashfs"}, false},
        {{"/etc/hosts", "ext4", false}, false},
    };
    // Network, virtual and snap mounts are excluded. tmpfs counts only at /tmp, not under /dev/shm
    // or /run. A record whose third field is false is dropped even on ext4.
    for (const auto& c : cases)
        EXPECT_EQ(IsLocalVolume(c.mount), c.listed) << c.mount.root.toStdString();
}

TEST(MountedVolumes, RemovableByTheKernelsFlagOrTheMediaFolder)
{
    // Only "/" is kept as it is; other roots gain a trailing slash.
    EXPECT_EQ(VolumeOf({"/", "ext4"}), (Volume{"/", false}));
    EXPECT_EQ(VolumeOf({"/media/pupil/STICK", "vfat"}), (Volume{"/media/pupil/STICK/", true}));
    EXPECT_EQ(VolumeOf({"/run/media/pupil/CD", "iso9660"}), (Volume{"/run/media/pupil/CD/", true}));
    // /mnt/card lies outside the media folders, so only the record's own flag makes it removable.
    EXPECT_EQ(VolumeOf({"/mnt/card", "exfat", true, true}), (Volume{"/mnt/card/", true}));
}

TEST(MountedVolumes, TheSystemListsItsRootVolume)
{
    // Reads the mounts of the machine running the test.
    const QList<Volume> volumes = MountedVolumes().mountedVolumes();
    EXPECT_TRUE(std::any_of(volumes.begin(), volumes.end(), [](const Volume& v) { return v.root == "/"; }));
}

} // namespace
