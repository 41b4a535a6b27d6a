// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "locked_track.h"
#include "memory_guard.h"
#include "track_folder.h"

namespace trackloom::cli {

// Each operand is its own track. A busy lock or a failure on one does not stop the rest, and the
// exit is the worst over all tracks.
ExitCode runFormat(const CommandArguments& arguments, FileSystem& fs, Console& console) {
    ExitCode exit = ExitCode::Success;
    for (const std::string& given : arguments.operands) {
        // The lock is held from before the read until after the save, so no other locking program
        // can change the track in between.
        const auto lock = lockForChange(given, console.err);
        if (!lock) {
            exit = ExitCode::Failure;
            continue;
        }
        exit = worse(exit, guardMemory(given, console, [&] {
                         const TrackReading track = readTrackFolder(fs, given);
                         if (!track.loaded()) {
                             printReadFailure(console.err, track);
                             return ExitCode::Failure;
                         }
                         // Nothing is edited before saving. The disk check just before the write
                         // keeps an edit made by a program that takes no lock from being
                         // overwritten.
                         if (!unchangedSinceRead(fs, track, console.err)) {
                             return ExitCode::Failure;
                         }
                         return saveInPlace(track, fs, console.err) ? ExitCode::Success
                                                                    : ExitCode::Failure;
                     }));
    }
    return exit;
}

} // namespace trackloom::cli
