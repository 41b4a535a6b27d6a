#include "track_reader.h"

#include "paths.h"
#include "text_case.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace trackloom {

std::optional<std::string> pickFileIgnoringCase(const std::vector<FolderEntry>& entries,
                                                std::string_view wanted) {
    const FolderEntry* best = nullptr;
    for (const auto& entry : entries) {
        if (entry.kind != EntryKind::File || entry.hidden ||
            !equalsIgnoreCase(entry.name, wanted)) {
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

std::optional<std::string> findFileIgnoringCase(FileSystem& fs, const std::string& path) {
    const std::string folder = parentPath(path);
    const auto entries = fs.listFolder(folder);
    if (!entries) {
        return std::nullopt;
    }
    const auto name = pickFileIgnoringCase(*entries, folderName(path));
    if (!name) {
        return std::nullopt;
    }
    return folder + *name;
}

bool infExists(FileSystem& fs, const std::string& path) {
    return findFileIgnoringCase(fs, path).has_value();
}

namespace {

// Reads the file and builds its table apart from the state, so that a failure, memory running
// out included, leaves nothing half made.
FsStatus readEntries(FileSystem& fs, const std::string& path, RawLines& lines,
                     EntryTable& entries) {
    try {
        FileBytes bytes;
        if (FsStatus status = fs.readFile(path, bytes); !status.ok) {
            return status;
        }
        lines = RawLines::fromBytes(std::move(bytes));
        entries = EntryTable(lines);
        return FsStatus::success();
    } catch (const std::bad_alloc&) {
        return FsStatus::failure(std::strerror(ENOMEM));
    }
}

} // namespace

LoadOutcome loadTrack(TrackState& state, FileSystem& fs, TrackView& view,
                      const std::string& folder) {
    const auto found = findFileIgnoringCase(fs, infPathOf(folder));
    if (!found) {
        view.clearFields();
        view.enableEditing(false);
        return LoadOutcome::NoDescriptionFile;
    }
    state.loading = true;
    view.enableEditing(true);
    // Nothing of the previous track may stay behind where this one should be, and its memory is
    // free for this one before it is read.
    state.infLines = RawLines();
    state.infEntries.clear();
    RawLines lines;
    EntryTable entries;
    if (const FsStatus status = readEntries(fs, *found, lines, entries); !status.ok) {
        view.readFailed(*found, status.reason);
        view.clearFields();
        view.enableEditing(false);
        state.loading = false;
        return LoadOutcome::ReadFailed;
    }
    state.infLines = std::move(lines);
    state.infEntries = std::move(entries);
    view.fillFields();
    state.loading = false;
    return LoadOutcome::Loaded;
}

} // namespace trackloom
