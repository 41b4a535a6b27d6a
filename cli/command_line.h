// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "console.h"
#include "exit_code.h"
#include "file_system.h"

#include <string>
#include <vector>

namespace trackloom::cli {

// Runs the program's command line, without the program's own name.
ExitCode runCommandLine(const std::vector<std::string>& arguments, FileSystem& fs,
                        Console& console);

} // namespace trackloom::cli
