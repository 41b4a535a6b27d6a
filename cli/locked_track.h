// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"
#include "track_lock.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace trackloom::cli {

// The lock of the track a command is about to change, held from before the command reads it.
// Nothing when another program kept the track busy, which is said on standard error.
std::optional<TrackLock> lockForChange(std::string_view given, std::ostream& err);

struct TrackReading;

// Whether the track is still as the command read it, looked at just before it is written. A
// program that takes no lock (a text editor) may have changed it since; that is said on standard
// error, and the command must not write.
bool unchangedSinceRead(FileSystem& fs, const TrackReading& track, std::ostream& err);

} // namespace trackloom::cli
