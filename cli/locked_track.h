// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "track_lock.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace trackloom::cli {

// The lock of the track a command is about to change, held from before the command reads it.
// Nothing when another program kept the track busy, which is said on standard error.
std::optional<TrackLock> lockForChange(std::string_view given, std::ostream& err);

} // namespace trackloom::cli
