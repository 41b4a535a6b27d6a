// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_folder.h"

#include "console.h"
#include "paths.h"
#include "save_track.h"
#include "script_save_view.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace trackloom::cli {

namespace {

// Only "." and ".." are caught here: their last component is a step through the folder tree rather
// than a folder's own name, so the caller resolves them.
bool namesNoFolder(std::string_view name) {
    return name == "." || name == "..";
}

std::string realPath(const std::string& path) {
    // Called with a null buffer, realpath allocates the result with malloc, so the unique_ptr
    // hands it to std::free. On failure it returns null and the path comes back as given.
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

} // namespace

std::string trackFolderPath(std::string_view given) {
    std::string path(given);
    // An empty argument is most likely an unset variable in a script: it names no folder, least
    // of all the working one.
    if (path.empty()) {
        return path;
    }
    // Stripping stops at one character, so a lone root separator survives. For example,
    // "tracks/oval//" becomes "tracks/oval".
    while (path.size() > 1 && path.back() == pathSeparator) {
        path.pop_back();
    }
    // The root separator alone is kept as it is. Otherwise a path ending in "." or "..", such as
    // "tracks/oval/..", is replaced by its real path, so its last component names a folder.
    if (path != std::string(1, pathSeparator) && namesNoFolder(folderName(path))) {
        return realPath(path);
    }
    return path;
}

TrackReading readTrackFolder(FileSystem& fs, std::string_view given) {
    TrackReading reading;
    reading.folder = trackFolderPath(given);
    // An empty argument is reported as unreadable with ENOENT's text, without asking the file
    // system anything.
    if (reading.folder.empty()) {
        reading.read.outcome = ReadOutcome::FolderUnreadable;
        reading.read.reason = std::strerror(ENOENT);
        return reading;
    }
    // readTrack fills the state's lines and entries in place, beside the outcome it returns.
    reading.read = readTrack(fs, reading.folder, reading.state.infLines, reading.state.infEntries);
    return reading;
}

std::string readFailureMessage(const TrackReading& reading) {
    const TrackRead& read = reading.read;
    switch (read.outcome) {
    case ReadOutcome::FolderUnreadable:
        return "cannot read the folder " + reading.folder + ": " + read.reason;
    case ReadOutcome::NotEditableText:
        return "cannot edit " + read.infPath +
               ": it is UTF-16 text; only text of one byte a character (Windows-1252) can be "
               "edited";
    case ReadOutcome::NoDescriptionFile:
        // Without another description file in the folder, this case falls through to the generic
        // message at the end.
        if (read.otherDescriptionFile) {
            return "cannot read " + read.infPath + ": " + read.reason + " (the folder holds " +
                   *read.otherDescriptionFile +
                   " and track files of that name: was it copied or renamed?)";
        }
        break;
    // Every enumerator is listed so the switch covers them all. These cases share the generic
    // message below.
    case ReadOutcome::Loaded:
    case ReadOutcome::FileUnreadable:
    case ReadOutcome::OutOfMemory:
        break;
    }
    return "cannot read " + read.infPath + ": " + read.reason;
}

void printReadFailure(std::ostream& err, const TrackReading& reading) {
    printError(err, readFailureMessage(reading));
}

bool saveInPlace(const TrackReading& track, FileSystem& fs, std::ostream& err) {
    ScriptSaveView view(track.folder);
    // Passing the folder's parent and the folder's own name aims the save at the same folder and
    // track name, which is what makes it in place.
    const SaveReport report =
        saveTrack(track.state, fs, view, parentPath(track.folder), folderName(track.folder));
    if (report.outcome != SaveOutcome::Saved) {
        printSaveMessage(err, saveMessage(report));
        return false;
    }
    return true;
}

} // namespace trackloom::cli
