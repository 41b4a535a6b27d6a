// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "command.h"
#include "memory_guard.h"
#include "usage.h"

namespace trackloom::cli {

namespace {

bool isOption(const std::string& argument) {
    return argument.size() > 2 && argument.starts_with("--");
}

// Options may stand anywhere among the operands; after "--" everything is an operand, so a
// value may start with two dashes. "-h" is the one short option, as it is before a command; a
// value "-h" follows "--".
ExitCode runCommand(const Command& command, const std::vector<std::string>& rest, FileSystem& fs,
                    Console& console) {
    CommandArguments arguments;
    bool optionsEnded = false;
    for (const std::string& argument : rest) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            printCommandHelp(console.out, command);
            return ExitCode::Success;
        }
        if (optionsEnded || !isOption(argument)) {
            arguments.operands.push_back(argument);
            continue;
        }
        if (argument == "--json" && command.acceptsJson) {
            arguments.json = true;
            continue;
        }
        if (argument == "--raw" && command.acceptsRaw) {
            arguments.raw = true;
            continue;
        }
        printUsageError(console.err, std::string(command.name) + " has no option " + argument,
                        &command);
        return ExitCode::Usage;
    }
    if (arguments.json && arguments.raw) {
        printUsageError(console.err, std::string(command.name) + " takes --json or --raw, not both",
                        &command);
        return ExitCode::Usage;
    }
    if (!command.operandCountFits(arguments.operands.size())) {
        printUsageError(console.err, command.operandRule, &command);
        return ExitCode::Usage;
    }
    // Each track of a command of several is guarded on its own; this names the one track of the
    // others.
    return guardMemory(arguments.operands.front(), console,
                       [&] { return command.run(arguments, fs, console); });
}

} // namespace

ExitCode runCommandLine(const std::vector<std::string>& arguments, FileSystem& fs,
                        Console& console) {
    if (arguments.empty()) {
        printUsageError(console.err, "no command given", nullptr);
        return ExitCode::Usage;
    }
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h") {
        printProgramHelp(console.out);
        return ExitCode::Success;
    }
    if (first == "--version" || first == "-v") {
        printVersion(console.out);
        return ExitCode::Success;
    }
    const Command* command = findCommand(first);
    if (!command) {
        printUsageError(console.err, "no command " + first, nullptr);
        return ExitCode::Usage;
    }
    return runCommand(*command, {arguments.begin() + 1, arguments.end()}, fs, console);
}

} // namespace trackloom::cli
