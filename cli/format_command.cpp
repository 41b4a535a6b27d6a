#include "commands.h"
#include "track_folder.h"

namespace trackloom::cli {

ExitCode runFormat(const CommandArguments& arguments, FileSystem& fs, Console& console) {
    ExitCode exit = ExitCode::Success;
    for (const std::string& given : arguments.operands) {
        const TrackReading track = readTrackFolder(fs, given);
        if (!track.loaded()) {
            printReadFailure(console.err, track);
            exit = ExitCode::Failure;
            continue;
        }
        if (!saveInPlace(track, fs, console.err)) {
            exit = ExitCode::Failure;
        }
    }
    return exit;
}

} // namespace trackloom::cli
