// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command.h"

namespace trackloom::cli {

// Every command takes the parsed arguments, the file system it reads and writes through, and the
// console for output and errors, and returns the status a script branches on.
ExitCode runShow(const CommandArguments& arguments, FileSystem& fs, Console& console);
ExitCode runGet(const CommandArguments& arguments, FileSystem& fs, Console& console);
ExitCode runSet(const CommandArguments& arguments, FileSystem& fs, Console& console);
ExitCode runFormat(const CommandArguments& arguments, FileSystem& fs, Console& console);
ExitCode runRename(const CommandArguments& arguments, FileSystem& fs, Console& console);
ExitCode runCheck(const CommandArguments& arguments, FileSystem& fs, Console& console);

} // namespace trackloom::cli
