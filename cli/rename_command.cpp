#include "commands.h"
#include "locked_track.h"
#include "output_text.h"
#include "paths.h"
#include "save_track.h"
#include "script_save_view.h"
#include "track_folder.h"

namespace trackloom::cli {

ExitCode runRename(const CommandArguments& arguments, FileSystem& fs, Console& console) {
    const auto lock = lockForChange(arguments.operands[0], console.err);
    if (!lock) {
        return ExitCode::Failure;
    }
    const TrackReading track = readTrackFolder(fs, arguments.operands[0]);
    if (!track.loaded()) {
        printReadFailure(console.err, track);
        return ExitCode::Failure;
    }
    ScriptSaveView view(track.folder);
    const SaveReport report =
        saveTrack(track.state, fs, view, parentPath(track.folder), arguments.operands[1]);
    const SaveMessage message = saveMessage(report);
    switch (report.outcome) {
    case SaveOutcome::Refused:
        printSaveMessage(console.err, message);
        return ExitCode::Negative;
    case SaveOutcome::Failed:
        printSaveMessage(console.err, message);
        return ExitCode::Failure;
    case SaveOutcome::Saved:
        break;
    }
    for (const std::string& line : message.done) {
        console.out << plainName(line) << '\n';
    }
    // A file left under its old name no longer belongs to the track.
    for (const std::string& line : message.problems) {
        printError(console.err, line);
    }
    return report.complete() ? ExitCode::Success : ExitCode::Negative;
}

} // namespace trackloom::cli
