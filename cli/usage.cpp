// SPDX-License-Identifier: GPL-3.0-or-later
#include "usage.h"

#include <iomanip>
#include <string>

namespace trackloom::cli {

namespace {

// Shared by the program help and by a usage error that recognised no command.
constexpr std::string_view programUsage = "Usage: trackloom-cli COMMAND [ARGUMENT...]\n"
                                          "       trackloom-cli -h | --help | -v | --version\n";

constexpr std::string_view programDescription =
    R"(Reads, changes, tidies, renames and checks racing-game tracks from scripts. A
TRACK is a track folder; its description file, named after the folder, is found
in any letter case. Labels and values are given and printed in UTF-8 and stored
in the file's code page, Windows-1252.
)";

constexpr std::string_view programOptions =
    R"(Options:
  -h, --help      show this help; COMMAND --help shows the command's own
  -v, --version   show the version

Exit status:
  0  done
  1  no such label, the new name was refused, a file kept its old name, or
     problems found
  2  wrong usage, or a label or value the file cannot hold; nothing was changed
  3  a file could not be read, written or renamed, or memory ran out; the
     previous file is as it was
)";

// Help fits a terminal of 80 columns: a synopsis too wide for its column stands on a line of
// its own, its summary below it.
constexpr std::size_t synopsisWidth = 31;

} // namespace

void printProgramHelp(std::ostream& out) {
    out << programUsage << '\n' << programDescription << "\nCommands:\n";
    for (const Command& command : commands()) {
        // Every synopsis is indented by two spaces. It shares its line with the summary only if it
        // plus two spaces of gap fits in 31 columns. A 29-character synopsis is padded to 31; a
        // 30-character one stands alone, and the summary follows on the next line after 31 spaces.
        const std::string synopsis = "  " + synopsisOf(command);
        if (synopsis.size() + 2 <= synopsisWidth) {
            // std::left stays set on the stream afterwards, while setw applies to this one output
            // only.
            out << std::left << std::setw(synopsisWidth) << synopsis;
        } else {
            out << synopsis << '\n' << std::string(synopsisWidth, ' ');
        }
        out << command.summary << '\n';
    }
    out << '\n' << programOptions;
}

void printVersion(std::ostream& out) {
    out << programName << ' ' << TRACKLOOM_VERSION << '\n'
        << "Copyright (C) 2026 The Trackloom developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

void printCommandHelp(std::ostream& out, const Command& command) {
    // The details are written as they stand, so they carry their own line ends.
    out << "Usage: " << programName << ' ' << synopsisOf(command) << "\n\n" << command.details;
}

void printUsageError(std::ostream& err, std::string_view reason, const Command* command) {
    err << programName << ": " << reason << '\n';
    // With a recognised command, the error shows that command's synopsis and points to its own
    // --help. Otherwise it shows the program's usage and its --help.
    if (command) {
        err << "Usage: " << programName << ' ' << synopsisOf(*command) << '\n'
            << "Try '" << programName << ' ' << command->name << " --help' for more.\n";
    } else {
        err << programUsage << "Try '" << programName << " --help' for more.\n";
    }
}

} // namespace trackloom::cli
