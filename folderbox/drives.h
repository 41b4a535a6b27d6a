// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>

namespace trackloom {

// Where the drive chooser gets the machine's drives from, each named by its root path.
using DriveSource = std::function<QStringList()>;

// The mounted volumes that hold a real file system, "/" always among them. Read from the mount
// table alone, which never waits on a drive: a drive that does not answer is found out when it
// is opened.
QStringList mountedDrives();

// The mount points of real file systems in a mount table as /proc/self/mountinfo gives it,
// "/" first, the others sorted.
QStringList drivesInMountTable(const QByteArray& mountInfo);

// The drive that holds `path`: the longest of `drives` that is `path` or a folder above it.
QString driveOf(const QString& path, const QStringList& drives);

} // namespace trackloom
