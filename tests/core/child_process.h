// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace trackloom::testing {

// How a child process ended and what it wrote.
struct ChildOutcome {
    std::string output;
    // True when the child ended by exiting; false when a signal ended it.
    bool exited = false;
    // The exit code, or the number of the signal that ended it.
    int status = 0;
};

// Runs work in a forked child, so that whatever it does to the process (limits, identities,
// mounts, signals) stays there. The text work returns is the child's output; an exception
// thrown by work becomes the output "exception: " and its message.
ChildOutcome runInChild(const std::function<std::string()>& work);

} // namespace trackloom::testing
