// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_files_rename.h"

#include "paths.h"
#include "text_case.h"
#include "track_reader.h"

#include <optional>

namespace trackloom {

namespace {

std::string whyPassedOver(const FolderEntry& entry, const std::optional<std::string>& source) {
    switch (entry.kind) {
    case EntryKind::Folder:
        return "it is a folder";
    case EntryKind::Other:
        return "it is not a file (a link that leads nowhere, or a special file)";
    case EntryKind::File:
        break;
    }
    return "it differs from " + source.value_or(std::string()) + " only in letter case";
}

// The folder's names, listed once and kept up to date as the renames go.
class FolderNames {
  public:
    explicit FolderNames(std::vector<FolderEntry> entries) : entries_(std::move(entries)) {}

    // The file whose name equals the wanted one without regard to case: the exact name when
    // present, else the first in byte order, so the choice never depends on the listing's order.
    std::optional<std::string> findFile(const std::string& wanted) const {
        return pickFileIgnoringCase(entries_, wanted);
    }

    // The name other than the source that equals the target without regard to case, if any.
    std::optional<std::string> holderOf(const std::string& target,
                                        const std::string& source) const {
        for (const auto& entry : entries_) {
            if (entry.name != source && equalsIgnoreCase(entry.name, target)) {
                return entry.name;
            }
        }
        return std::nullopt;
    }

    // Entries the rename passes over although their names equal the source's without regard to
    // case: anything but a file, and every file but the one taken as the source. Each keeps its
    // old name, and with it leaves the track; the report names them.
    std::vector<FileRenameFailure> passedOver(const FileRename& planned,
                                              const std::optional<std::string>& source) const {
        std::vector<FileRenameFailure> left;
        for (const auto& entry : entries_) {
            if (entry.name == source || entry.name == planned.to ||
                !equalsIgnoreCase(entry.name, planned.from)) {
                continue;
            }
            left.push_back({entry.name, planned.to, whyPassedOver(entry, source)});
        }
        return left;
    }

    void renamed(const std::string& from, const std::string& to) {
        for (auto& entry : entries_) {
            if (entry.name == from) {
                entry.name = to;
                return;
            }
        }
    }

  private:
    std::vector<FolderEntry> entries_;
};

} // namespace

TrackFilesRenamed renameTrackFiles(FileSystem& fs, const std::string& folder,
                                   std::string_view oldName, std::string_view newName) {
    auto listing = fs.listFolder(folder);
    if (!listing) {
        return {false, {}, {}, {}};
    }
    FolderNames names(std::move(*listing));
    const std::string prefix = folder + pathSeparator;
    TrackFilesRenamed result;
    result.linkedFolder = fs.linkDestination(folder);
    for (const auto& planned : trackFileRenames(oldName, newName)) {
        const auto source = names.findFile(planned.from);
        const auto left = names.passedOver(planned, source);
        result.failed.insert(result.failed.end(), left.begin(), left.end());
        // A file that already carries the new name letter for letter (a change of letter case
        // alone finds it) needs no rename; renaming it onto itself would count as a collision.
        if (!source || *source == planned.to) {
            continue;
        }
        // A holder of the exact name may be the reservation that a rename stopped part-way left
        // on a drive that cannot refuse a taken name; the rename takes that over and refuses
        // anything else.
        const auto holder = names.holderOf(planned.to, *source);
        if (holder && *holder != planned.to) {
            result.failed.push_back({*source, planned.to, *holder + " already exists"});
            continue;
        }
        if (const FsStatus moved = fs.renameNoReplace(prefix + *source, prefix + planned.to);
            !moved.ok) {
            result.failed.push_back(
                {*source, planned.to, holder ? *holder + " already exists" : moved.reason});
            continue;
        }
        names.renamed(*source, planned.to);
        result.done.push_back({*source, planned.to});
    }
    // Track files that link to each other by name follow the renamed file.
    for (const auto& done : result.done) {
        const auto target = fs.linkTarget(prefix + done.to);
        if (!target) {
            continue;
        }
        for (const auto& other : result.done) {
            if (*target != other.from) {
                continue;
            }
            if (const FsStatus moved = fs.retargetLink(prefix + done.to, other.to); !moved.ok) {
                result.failed.push_back({done.to, done.to + " -> " + other.to, moved.reason});
            }
        }
    }
    if (!result.done.empty()) {
        fs.syncFolder(folder);
    }
    return result;
}

std::vector<std::string> trackFilesKeptForTheirOwner(FileSystem& fs, const std::string& folder,
                                                     std::string_view oldName,
                                                     std::string_view newName) {
    const auto listing = fs.listFolder(folder);
    std::vector<std::string> kept;
    if (!listing) {
        return kept;
    }
    for (const auto& planned : trackFileRenames(oldName, newName)) {
        const auto source = pickFileIgnoringCase(*listing, planned.from);
        if (source && *source != planned.to &&
            fs.keptForItsOwner(folder + pathSeparator + *source)) {
            kept.push_back(*source);
        }
    }
    return kept;
}

std::vector<std::string> renameFailureLines(const TrackFilesRenamed& files,
                                            const std::string& folder) {
    std::vector<std::string> lines;
    if (!files.listed) {
        lines.push_back("Could not list " + folder + ": every file kept its old name");
    }
    for (const auto& failed : files.failed) {
        lines.push_back("Could not rename " + failed.from + " to " + failed.to + ": " +
                        failed.reason);
    }
    return lines;
}

} // namespace trackloom
