// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "console.h"
#include "exit_code.h"

#include <functional>
#include <string_view>

namespace trackloom::cli {

// Runs a command's work on one track. When memory runs out part way (a description file too
// large for the memory the process may take), the work stops, the message names the track's
// description file, and the exit status is 3; the save writes its file whole or not at all, so
// the track's files are as they were.
ExitCode guardMemory(std::string_view track, Console& console,
                     const std::function<ExitCode()>& work);

} // namespace trackloom::cli
