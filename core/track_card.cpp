// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_card.h"

#include "inf_entry.h"
#include "name_value.h"
#include "paths.h"
#include "raw_lines.h"
#include "text_case.h"
#include "track_read.h"

#include <algorithm>
#include <utility>

namespace trackloom {

namespace {

constexpr std::string_view nameLabel = "NAME";
// The NAME line of a track's file is among its first lines: this much nearly always holds it.
constexpr std::size_t cardReadStart = 4096;

std::string childFolder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

// The first NAME line in any letter case is the one the Name page shows. `whole` tells whether
// the bytes are the whole file: when they are not, a last line cut short counts as unread, and
// nothing is returned when no complete line holds NAME.
std::optional<NameAndAuthor> nameIn(FileBytes bytes, bool whole) {
    const RawLines lines = RawLines::fromBytes(std::move(bytes));
    const char* const end = lines.bytes()->data() + lines.bytes()->size();
    std::optional<NameAndAuthor> found;
    bool lastLineComplete = true;
    lines.forEachLine([&](std::string_view line) {
        if (found) {
            return;
        }
        if (!whole && line.data() + line.size() == end) {
            lastLineComplete = false;
            return;
        }
        const LineParts parts = splitLine(line);
        if (equalsIgnoreCase(parts.label, nameLabel)) {
            found = splitNameValue(std::string(parts.value));
        }
    });
    if (!found && lastLineComplete) {
        return NameAndAuthor{};
    }
    return found;
}

std::optional<TrackCard> readCard(FileSystem& fs, const std::string& folder,
                                  const std::string& infPath) {
    FileBytes start;
    if (!fs.readFileStart(infPath, cardReadStart, start).ok) {
        return std::nullopt;
    }
    const bool whole = start.size() < cardReadStart;
    std::optional<NameAndAuthor> name = nameIn(std::move(start), whole);
    if (!name) {
        FileBytes bytes;
        FileIdentity identity;
        if (!fs.readFile(infPath, bytes, identity).ok) {
            return std::nullopt;
        }
        name = nameIn(std::move(bytes), true);
    }
    return TrackCard{folder, std::move(name->name), std::move(name->author)};
}

// Lists `folder` once for both its own card and its sub-folders. Returns false once `found`
// asked to stop.
bool collectFrom(FileSystem& fs, const std::string& folder, bool isTrackFolder, int depth,
                 const std::function<bool(TrackCard)>& found,
                 const std::function<bool()>& stopped) {
    if (stopped && stopped()) {
        return false;
    }
    FolderListing listing = fs.listFolder(folder);
    if (!listing) {
        return true;
    }
    if (isTrackFolder) {
        if (const auto infName = pickFileIgnoringCase(*listing, folderName(folder) + ".inf")) {
            if (std::optional<TrackCard> card = readCard(fs, folder, childFolder(folder, *infName));
                card && !found(std::move(*card))) {
                return false;
            }
        }
    }
    if (depth <= 0) {
        return true;
    }
    // In the order the folder list shows them, so that the results read alike: without regard
    // to letter case, each name paired with its key once.
    std::vector<std::pair<std::string, std::string>> children;
    for (FolderEntry& entry : *listing) {
        if (entry.kind == EntryKind::Folder && !entry.hidden) {
            children.emplace_back(toLowerAscii(entry.name), std::move(entry.name));
        }
    }
    std::sort(children.begin(), children.end());
    for (const auto& [key, name] : children) {
        if (!collectFrom(fs, childFolder(folder, name), true, depth - 1, found, stopped)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<TrackCard> readTrackCard(FileSystem& fs, const std::string& folder) {
    const TrackRead found = findDescriptionFile(fs, folder);
    if (!found.loaded()) {
        return std::nullopt;
    }
    return readCard(fs, folder, found.infPath);
}

void collectTrackCards(FileSystem& fs, const std::string& root, int depth,
                       const std::function<bool(TrackCard)>& found,
                       const std::function<bool()>& stopped) {
    collectFrom(fs, root, false, depth, found, stopped);
}

} // namespace trackloom

namespace trackloom {

namespace {

bool isPictureName(std::string_view name) {
    for (const std::string_view extension : {".bmp", ".png", ".jpg", ".jpeg", ".gif"}) {
        if (name.size() > extension.size() &&
            equalsIgnoreCase(name.substr(name.size() - extension.size()), extension)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> trackPicturePaths(FileSystem& fs, const std::string& folder) {
    FolderListing listing = fs.listFolder(folder);
    const std::string track = toLowerAscii(folderName(folder));
    if (!listing || track.empty()) {
        return {};
    }
    const std::optional<std::string> firstPage = pickFileIgnoringCase(*listing, track + "a.bmp");
    std::vector<std::string> others;
    for (const FolderEntry& entry : *listing) {
        if (entry.kind == EntryKind::File && !entry.hidden && isPictureName(entry.name) &&
            toLowerAscii(entry.name).starts_with(track) && entry.name != firstPage) {
            others.push_back(entry.name);
        }
    }
    std::sort(others.begin(), others.end());
    std::vector<std::string> pictures;
    if (firstPage) {
        pictures.push_back(childFolder(folder, *firstPage));
    }
    for (const std::string& name : others) {
        pictures.push_back(childFolder(folder, name));
    }
    return pictures;
}

} // namespace trackloom
