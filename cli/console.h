// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "save_report.h"

#include <ostream>
#include <string_view>

namespace trackloom::cli {

// Where a command writes: its output, and the reasons it failed or refused.
struct Console {
    std::ostream& out;
    std::ostream& err;
};

inline constexpr std::string_view programName = "trackloom-cli";

// One line on standard error, after the program's name. Names in a message are the file system's
// bytes: they show as the window shows them, a control character as \xHH.
void printError(std::ostream& err, std::string_view message);

// A save's message whole, one line a line on standard error; the first names the program.
void printSaveMessage(std::ostream& err, const SaveMessage& message);

} // namespace trackloom::cli
