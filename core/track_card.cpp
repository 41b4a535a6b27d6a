// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_card.h"

#include "inf_entry.h"
#include "name_value.h"
#include "paths.h"
#include "raw_lines.h"
#include "text_case.h"
#include "track_read.h"

#include <algorithm>

namespace trackloom {

namespace {

constexpr std::string_view nameLabel = "NAME";

std::string childFolder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

// Returns false once `found` asked to stop.
bool collectBelow(FileSystem& fs, const std::string& folder, int depth,
                  const std::function<bool(TrackCard)>& found) {
    if (depth <= 0) {
        return true;
    }
    FolderListing listing = fs.listFolder(folder);
    if (!listing) {
        return true;
    }
    std::vector<std::string> children;
    for (const FolderEntry& entry : *listing) {
        if (entry.kind == EntryKind::Folder && !entry.hidden) {
            children.push_back(entry.name);
        }
    }
    std::sort(children.begin(), children.end());
    for (const std::string& name : children) {
        const std::string child = childFolder(folder, name);
        if (std::optional<TrackCard> card = readTrackCard(fs, child)) {
            if (!found(std::move(*card))) {
                return false;
            }
        }
        if (!collectBelow(fs, child, depth - 1, found)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<TrackCard> readTrackCard(FileSystem& fs, const std::string& folder) {
    TrackRead found = findDescriptionFile(fs, folder);
    if (!found.loaded()) {
        return std::nullopt;
    }
    FileBytes bytes;
    FileIdentity identity;
    if (!fs.readFile(found.infPath, bytes, identity).ok) {
        return std::nullopt;
    }
    TrackCard card{folder, {}, {}};
    bool named = false;
    RawLines::fromBytes(std::move(bytes)).forEachLine([&](std::string_view line) {
        if (named) {
            return;
        }
        const LineParts parts = splitLine(line);
        // The first NAME line in any letter case is the one the Name page shows.
        if (equalsIgnoreCase(parts.label, nameLabel)) {
            const NameAndAuthor split = splitNameValue(std::string(parts.value));
            card.name = split.name;
            card.author = split.author;
            named = true;
        }
    });
    return card;
}

void collectTrackCards(FileSystem& fs, const std::string& root, int depth,
                       const std::function<bool(TrackCard)>& found) {
    collectBelow(fs, root, depth, found);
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

std::optional<std::string> trackPicturePath(FileSystem& fs, const std::string& folder) {
    FolderListing listing = fs.listFolder(folder);
    if (!listing) {
        return std::nullopt;
    }
    const std::string track = toLowerAscii(folderName(folder));
    if (track.empty()) {
        return std::nullopt;
    }
    if (std::optional<std::string> firstPage = pickFileIgnoringCase(*listing, track + "a.bmp")) {
        return childFolder(folder, *firstPage);
    }
    std::vector<std::string> pictures;
    for (const FolderEntry& entry : *listing) {
        if (entry.kind == EntryKind::File && !entry.hidden && isPictureName(entry.name) &&
            toLowerAscii(entry.name).starts_with(track)) {
            pictures.push_back(entry.name);
        }
    }
    if (pictures.empty()) {
        return std::nullopt;
    }
    return childFolder(folder, *std::min_element(pictures.begin(), pictures.end()));
}

} // namespace trackloom
