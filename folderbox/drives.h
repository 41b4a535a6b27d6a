#pragma once

#include <QStringList>
#include <functional>

namespace trackloom {

// Where the drive chooser gets the machine's drives from, each named by its root path.
using DriveSource = std::function<QStringList()>;

// The mounted volumes that hold a real file system, "/" always among them.
QStringList mountedDrives();

// The drive that holds `path`: the longest of `drives` that is `path` or a folder above it.
QString driveOf(const QString& path, const QStringList& drives);

} // namespace trackloom
