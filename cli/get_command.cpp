// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "output_text.h"
#include "text_arguments.h"
#include "track_folder.h"

namespace trackloom::cli {

ExitCode runGet(const CommandArguments& arguments, FileSystem& fs, Console& console) {
    // A label the file cannot hold matches no entry; saying why helps more than silence.
    const ArgumentText label = labelArgument(arguments.operands[1]);
    if (label.refusal) {
        printError(console.err, *label.refusal);
        return ExitCode::Usage;
    }
    const TrackReading read = readTrackFolder(fs, arguments.operands[0]);
    if (!read.loaded()) {
        printReadFailure(console.err, read);
        return ExitCode::Failure;
    }
    if (!read.state.labelExists(label.bytes)) {
        return ExitCode::Negative;
    }
    const std::string value = read.state.getValue(label.bytes);
    console.out << (arguments.raw ? value : plainFileText(value)) << '\n';
    return ExitCode::Success;
}

} // namespace trackloom::cli
