// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

namespace trackloom::cli {

// The exit status is an interface: scripts branch on it.
enum class ExitCode : int {
    // The command did what was asked.
    Success = 0,
    // No entry matched, the new name was refused, a file kept its old name, or a check found
    // problems.
    Negative = 1,
    // Wrong usage, or an argument the description file could not hold; nothing was changed.
    Usage = 2,
    // A file could not be read, written or renamed.
    Failure = 3,
};

// With several tracks, the worst outcome is the one a script sees.
inline ExitCode worse(ExitCode a, ExitCode b) {
    return static_cast<ExitCode>(std::max(static_cast<int>(a), static_cast<int>(b)));
}

} // namespace trackloom::cli
