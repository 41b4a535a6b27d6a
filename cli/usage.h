// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command.h"

#include <ostream>
#include <string_view>

namespace trackloom::cli {

void printProgramHelp(std::ostream& out);
void printVersion(std::ostream& out);
void printCommandHelp(std::ostream& out, const Command& command);
// Why the command line is wrong, then the usage of the command, or of the program when no
// command was recognised.
void printUsageError(std::ostream& err, std::string_view reason, const Command* command);

} // namespace trackloom::cli
