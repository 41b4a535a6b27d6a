// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_read.h"

#include "paths.h"
#include "text_case.h"
#include "track_file_names.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace trackloom {

namespace {

constexpr std::string_view descriptionExtension = ".inf";

bool isVisibleFile(const FolderEntry& entry) {
    return entry.kind == EntryKind::File && !entry.hidden;
}

bool isDescriptionFileName(std::string_view name) {
    return name.size() > descriptionExtension.size() &&
           equalsIgnoreCase(name.substr(name.size() - descriptionExtension.size()),
                            descriptionExtension);
}

bool isTrackFileOf(std::string_view name, std::string_view stem) {
    if (name.size() <= stem.size() || !equalsIgnoreCase(name.substr(0, stem.size()), stem)) {
        return false;
    }
    const std::string_view suffix = name.substr(stem.size());
    for (const std::string& trackSuffix : trackFileSuffixes()) {
        if (trackSuffix != descriptionExtension && equalsIgnoreCase(suffix, trackSuffix)) {
            return true;
        }
    }
    return false;
}

// A folder copied or renamed in a file manager keeps the description file of the track it was:
// the one such file, when other files of the folder are named after it too.
std::optional<std::string> otherDescriptionFileIn(const std::vector<FolderEntry>& entries) {
    const FolderEntry* found = nullptr;
    for (const FolderEntry& entry : entries) {
        if (isVisibleFile(entry) && isDescriptionFileName(entry.name)) {
            if (found) {
                return std::nullopt;
            }
            found = &entry;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    const std::string_view stem =
        std::string_view(found->name).substr(0, found->name.size() - descriptionExtension.size());
    for (const FolderEntry& entry : entries) {
        if (isVisibleFile(entry) && isTrackFileOf(entry.name, stem)) {
            return found->name;
        }
    }
    return std::nullopt;
}

// The name a track file carries, its name without the track file suffix it ends in.
std::optional<std::string_view> trackFileStemOf(std::string_view name) {
    for (const std::string& suffix : trackFileSuffixes()) {
        if (name.size() > suffix.size() &&
            equalsIgnoreCase(name.substr(name.size() - suffix.size()), suffix)) {
            return name.substr(0, name.size() - suffix.size());
        }
    }
    return std::nullopt;
}

// Files of the folder named after a track other than the folder's own, and that name. Without
// the folder's own description file, the other one names them (the folder was renamed, the
// files not yet). With it, a rename that stopped part-way, or passed over a file it could not
// rename, leaves files of one other name; files of two or more other names are other tracks'
// files lying there, and so is a second description file beside the folder's own.
void findFilesOfAnotherName(const std::vector<FolderEntry>& entries, std::string_view ownName,
                            TrackRead& read) {
    const bool ownFileFound = read.loaded();
    std::optional<std::string> other;
    if (!ownFileFound && read.otherDescriptionFile) {
        other = read.otherDescriptionFile->substr(0, read.otherDescriptionFile->size() -
                                                         descriptionExtension.size());
    }
    if (!ownFileFound && !other) {
        return;
    }
    std::vector<std::string> files;
    for (const FolderEntry& entry : entries) {
        const auto stem = isVisibleFile(entry) ? trackFileStemOf(entry.name) : std::nullopt;
        if (!stem || stem->empty() || equalsIgnoreCase(*stem, ownName)) {
            continue;
        }
        if (!other) {
            other = std::string(*stem);
        }
        if (!equalsIgnoreCase(*stem, *other)) {
            if (ownFileFound) {
                return;
            }
            continue;
        }
        if (ownFileFound && isDescriptionFileName(entry.name)) {
            return;
        }
        files.push_back(entry.name);
    }
    if (!other || files.empty()) {
        return;
    }
    std::sort(files.begin(), files.end());
    read.anotherName = other;
    read.filesOfAnotherName = std::move(files);
}

// FF FE or FE FF: the byte order mark of UTF-16, whose every other byte is a NUL that no label
// or value may hold.
bool startsAsUtf16(std::string_view bytes) {
    return bytes.size() >= 2 && ((bytes[0] == '\xff' && bytes[1] == '\xfe') ||
                                 (bytes[0] == '\xfe' && bytes[1] == '\xff'));
}

void ranOutOfMemory(TrackRead& read) {
    read.outcome = ReadOutcome::OutOfMemory;
    read.reason = std::strerror(ENOMEM);
}

} // namespace

std::optional<std::string> pickFileIgnoringCase(const std::vector<FolderEntry>& entries,
                                                std::string_view wanted) {
    const FolderEntry* best = nullptr;
    for (const auto& entry : entries) {
        if (!isVisibleFile(entry) || !equalsIgnoreCase(entry.name, wanted)) {
            continue;
        }
        if (entry.name == wanted) {
            return entry.name;
        }
        if (!best || entry.name < best->name) {
            best = &entry;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return best->name;
}

TrackRead findDescriptionFile(FileSystem& fs, const std::string& folder) {
    TrackRead read;
    read.infPath = infPathOf(folder);
    try {
        const std::string infFolder = parentPath(read.infPath);
        const FolderListing listing = fs.listFolder(infFolder);
        if (!listing) {
            read.outcome = ReadOutcome::FolderUnreadable;
            read.reason = listing.reason();
            return read;
        }
        const auto name = pickFileIgnoringCase(*listing, folderName(read.infPath));
        if (!name) {
            read.outcome = ReadOutcome::NoDescriptionFile;
            read.reason = std::strerror(ENOENT);
            read.otherDescriptionFile = otherDescriptionFileIn(*listing);
            findFilesOfAnotherName(*listing, folderName(folder), read);
            return read;
        }
        read.infPath = infFolder + *name;
        findFilesOfAnotherName(*listing, folderName(folder), read);
    } catch (const std::bad_alloc&) {
        ranOutOfMemory(read);
    }
    return read;
}

void readDescriptionFile(FileSystem& fs, TrackRead& read, RawLines& lines, EntryTable& entries) {
    try {
        FileBytes bytes;
        FileIdentity identity;
        if (const FsStatus status = fs.readFile(read.infPath, bytes, identity); !status.ok) {
            read.outcome = ReadOutcome::FileUnreadable;
            read.reason = status.reason;
            return;
        }
        if (startsAsUtf16(bytes.view())) {
            read.outcome = ReadOutcome::NotEditableText;
            return;
        }
        RawLines readLines = RawLines::fromBytes(std::move(bytes));
        EntryTable readEntries(readLines);
        lines = std::move(readLines);
        entries = std::move(readEntries);
        read.identity = identity;
    } catch (const std::bad_alloc&) {
        ranOutOfMemory(read);
    }
}

TrackRead readTrack(FileSystem& fs, const std::string& folder, RawLines& lines,
                    EntryTable& entries) {
    TrackRead read = findDescriptionFile(fs, folder);
    if (read.loaded()) {
        readDescriptionFile(fs, read, lines, entries);
    }
    return read;
}

} // namespace trackloom
