// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace trackloom::testing {

// The drivers players' shared drives are mounted with on Linux.
enum class FuseDriver {
    // exfat-fuse on an image made by mkfs.exfat (a USB stick, an SD card).
    Exfat,
    // ntfs-3g on an image made by mkntfs (a Windows partition).
    Ntfs,
    // fusefat on an image made by mkfs.fat.
    Fat,
};

const char* driverName(FuseDriver driver);

struct DriveRun {
    // Making or mounting the drive was refused (no /dev/fuse, no loop device, a tool missing,
    // no right to mount); output then says why.
    bool refused = false;
    std::string output;
};

// Runs work in a child process on a fresh, small image of the driver's file system, mounted
// through FUSE on a folder in a private mount namespace, so nothing outside the child sees it.
// The work gets the mount point with a trailing separator and returns what it saw; the drive is
// unmounted and its image removed after.
DriveRun runOnFuseDrive(FuseDriver driver,
                        const std::function<std::string(const std::string& root)>& work);

} // namespace trackloom::testing
