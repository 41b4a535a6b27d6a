// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk_change.h"

namespace trackloom {

namespace {

std::optional<FileIdentity> identityOf(FileSystem& fs, const std::string& path) {
    FileIdentity identity;
    if (!fs.identify(path, identity).ok) {
        return std::nullopt;
    }
    return identity;
}

// A folder's size and time change whenever a file in it comes or goes, a save's own temporary
// file included: only which folder it is counts.
bool sameFolder(const FileIdentity& a, const FileIdentity& b) {
    return a.device == b.device && a.inode == b.inode;
}

} // namespace

SeenOnDisk seenByRead(FileSystem& fs, const std::string& folder, const TrackRead& read) {
    SeenOnDisk seen;
    seen.folder = identityOf(fs, folder);
    switch (read.outcome) {
    case ReadOutcome::Loaded:
        seen.listed = true;
        seen.infPath = read.infPath;
        seen.file = read.identity;
        break;
    case ReadOutcome::NoDescriptionFile:
        seen.listed = true;
        break;
    case ReadOutcome::FolderUnreadable:
        break;
    case ReadOutcome::FileUnreadable:
    case ReadOutcome::NotEditableText:
    case ReadOutcome::OutOfMemory:
        // A file that was found and not loaded: once it changes, it may load.
        seen.listed = true;
        seen.infPath = read.infPath;
        seen.file = identityOf(fs, read.infPath);
        break;
    }
    return seen;
}

SeenOnDisk lookOnDisk(FileSystem& fs, const std::string& folder) {
    SeenOnDisk now;
    now.folder = identityOf(fs, folder);
    if (!now.folder) {
        return now;
    }
    const TrackRead found = findDescriptionFile(fs, folder);
    if (found.outcome == ReadOutcome::NoDescriptionFile) {
        now.listed = true;
    } else if (found.loaded()) {
        now.listed = true;
        now.file = identityOf(fs, found.infPath);
        if (now.file) {
            now.infPath = found.infPath;
        }
    }
    return now;
}

DiskChange changeSince(FileSystem& fs, const std::string& folder, const SeenOnDisk& seen) {
    const SeenOnDisk now = lookOnDisk(fs, folder);
    if (!now.folder) {
        return DiskChange::FolderGone;
    }
    if (!now.listed || (now.infPath == seen.infPath && now.file == seen.file)) {
        return DiskChange::Unchanged;
    }
    if (seen.folder && !sameFolder(*seen.folder, *now.folder)) {
        return DiskChange::FolderReplaced;
    }
    return now.file ? DiskChange::Changed : DiskChange::Deleted;
}

} // namespace trackloom
