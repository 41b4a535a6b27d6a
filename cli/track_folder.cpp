#include "track_folder.h"

#include "console.h"
#include "paths.h"
#include "save_track.h"
#include "script_save_view.h"
#include "track_reader.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <optional>

namespace trackloom::cli {

namespace {

bool namesNoFolder(std::string_view name) {
    return name == "." || name == "..";
}

std::string realPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

// The system's reason the folder cannot be listed, or nothing when it can.
std::optional<std::string> listingError(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return std::strerror(errno);
    }
    ::closedir(dir);
    return std::nullopt;
}

} // namespace

std::string trackFolderPath(std::string_view given) {
    std::string path(given);
    // An empty argument is most likely an unset variable in a script: it names no folder, least
    // of all the working one.
    if (path.empty()) {
        return path;
    }
    while (path.size() > 1 && path.back() == pathSeparator) {
        path.pop_back();
    }
    if (path != std::string(1, pathSeparator) && namesNoFolder(folderName(path))) {
        return realPath(path);
    }
    return path;
}

TrackReading readTrack(FileSystem& fs, std::string_view given) {
    TrackReading reading;
    reading.folder = trackFolderPath(given);
    reading.infPath = infPathOf(reading.folder);
    if (reading.folder.empty()) {
        reading.result = TrackRead::FolderUnreadable;
        reading.reason = std::strerror(ENOENT);
        return reading;
    }
    const auto found = findFileIgnoringCase(fs, reading.infPath);
    if (!found) {
        const auto error = listingError(parentPath(reading.infPath));
        reading.result = error ? TrackRead::FolderUnreadable : TrackRead::NoDescriptionFile;
        reading.reason = error.value_or(std::strerror(ENOENT));
        return reading;
    }
    reading.infPath = *found;
    FileBytes bytes;
    if (const FsStatus status = fs.readFile(*found, bytes); !status.ok) {
        reading.result = TrackRead::ReadFailed;
        reading.reason = status.reason;
        return reading;
    }
    reading.state.infLines = RawLines::fromBytes(std::move(bytes));
    reading.state.buildEntries();
    return reading;
}

void printReadFailure(std::ostream& err, const TrackReading& reading) {
    if (reading.result == TrackRead::FolderUnreadable) {
        printError(err, "cannot read the folder " + reading.folder + ": " + reading.reason);
    } else {
        printError(err, "cannot read " + reading.infPath + ": " + reading.reason);
    }
}

bool saveInPlace(const TrackReading& track, FileSystem& fs, std::ostream& err) {
    ScriptSaveView view(track.folder);
    const SaveOutcome outcome =
        saveTrack(track.state, fs, view, parentPath(track.folder), folderName(track.folder));
    if (outcome != SaveOutcome::Saved) {
        printSaveMessage(err, view.message());
        return false;
    }
    return true;
}

} // namespace trackloom::cli
