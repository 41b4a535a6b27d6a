// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include "output_text.h"

namespace trackloom::cli {

void printError(std::ostream& err, std::string_view message) {
    // plainName shows control bytes in a path as \xHH, so a name holding a line feed cannot split
    // the line.
    err << programName << ": " << plainName(message) << '\n';
}

void printSaveMessage(std::ostream& err, const SaveMessage& message) {
    bool first = true;
    // Done lines print before problem lines, and only the first line of either list carries the
    // program name.
    for (const auto* part : {&message.done, &message.problems}) {
        for (const std::string& line : *part) {
            if (first) {
                err << programName << ": ";
                first = false;
            }
            err << plainName(line) << '\n';
        }
    }
}

} // namespace trackloom::cli
