// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <memory>

namespace trackloom {

class FileSystem;

// How long the window waits for a drive to answer before it counts as not ready.
inline constexpr std::chrono::milliseconds driveAnswerPatience{1500};

// Whether the folder can be listed, asked on a thread of its own: a drive that does not answer
// in time (a network share gone, a stopped FUSE driver) counts as not ready, and the thread is
// left to end whenever the drive answers, holding the file system it lists with.
bool listsInTime(const std::shared_ptr<FileSystem>& fileSystem, const QString& folder,
                 std::chrono::milliseconds patience = driveAnswerPatience);

} // namespace trackloom
