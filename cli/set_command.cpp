// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "locked_track.h"
#include "page_fields.h"
#include "text_arguments.h"
#include "track_folder.h"

#include <optional>
#include <string>

namespace trackloom::cli {

namespace {

// One label and value pair, both already held as Windows-1252 bytes.
struct Assignment {
    std::string label;
    std::string value;
};

// A value the slider that shows the label could not show: the window would show 0 instead, and
// the next edit there would store that.
std::optional<std::string> sliderRefusal(const Assignment& assignment) {
    // A label with no slider is not range-checked. For a label that has one, isWithinSlider
    // decides.
    const SliderField* slider = sliderFieldFor(assignment.label);
    if (!slider || isWithinSlider(assignment.value, *slider)) {
        return std::nullopt;
    }
    return "the value \"" + assignment.value + "\" of " + assignment.label +
           " is refused: its slider takes a number from " + std::to_string(slider->minimum) +
           " to " + std::to_string(slider->maximum);
}

} // namespace

ExitCode runSet(const CommandArguments& arguments, FileSystem& fs, Console& console) {
    std::vector<Assignment> assignments;
    // Operands after the track come in label and value pairs. With operands track, a, 1, b, the
    // loop stops at i = 3 because 4 < 4 fails, so b is not read.
    for (std::size_t i = 1; i + 1 < arguments.operands.size(); i += 2) {
        const ArgumentText label = labelArgument(arguments.operands[i]);
        const ArgumentText value = valueArgument(arguments.operands[i + 1]);
        // All pairs are checked before the lock or the read, so a bad argument exits 2 with
        // nothing touched. When both texts are refused, the label's refusal is printed.
        if (label.refusal || value.refusal) {
            printError(console.err, label.refusal ? *label.refusal : *value.refusal);
            return ExitCode::Usage;
        }
        assignments.push_back({label.bytes, value.bytes});
        if (const auto refusal = sliderRefusal(assignments.back())) {
            printError(console.err, *refusal);
            return ExitCode::Usage;
        }
    }
    // The lock is taken before the read and held through the save.
    const auto lock = lockForChange(arguments.operands[0], console.err);
    if (!lock) {
        return ExitCode::Failure;
    }
    TrackReading track = readTrackFolder(fs, arguments.operands[0]);
    if (!track.loaded()) {
        printReadFailure(console.err, track);
        return ExitCode::Failure;
    }
    for (const Assignment& assignment : assignments) {
        track.state.setValue(assignment.label, assignment.value);
    }
    // The disk check runs after the edits in memory and just before the write.
    if (!unchangedSinceRead(fs, track, console.err)) {
        return ExitCode::Failure;
    }
    return saveInPlace(track, fs, console.err) ? ExitCode::Success : ExitCode::Failure;
}

} // namespace trackloom::cli
