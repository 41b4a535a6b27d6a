// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "console.h"
#include "exit_code.h"
#include "file_system.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trackloom::cli {

// What follows the command's name, options taken out.
struct CommandArguments {
    bool json = false;
    // The file's own bytes instead of UTF-8.
    bool raw = false;
    std::vector<std::string> operands;
};

using CommandRun = ExitCode (*)(const CommandArguments&, FileSystem&, Console&);

struct Command {
    std::string_view name;
    // The operands as the usage line shows them, after the name and its options.
    std::string_view operandsSynopsis;
    // One line in the program's help.
    std::string_view summary;
    // The rest of the command's own help.
    std::string_view details;
    bool acceptsJson;
    bool acceptsRaw;
    bool (*operandCountFits)(std::size_t count);
    // What the usage error says when the count does not fit.
    std::string_view operandRule;
    CommandRun run;
};

std::span<const Command> commands();
const Command* findCommand(std::string_view name);

// "show [--json] TRACK": the command as its usage line shows it.
std::string synopsisOf(const Command& command);

} // namespace trackloom::cli
