// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trackloom {

// What a player recognises a track by, without opening it: its folder, and the name and author
// its NAME line holds, split as the Name page splits them. Texts are the file's own bytes.
struct TrackCard {
    std::string folder;
    std::string name;
    std::string author;

    bool operator==(const TrackCard&) const = default;
};

// The card of the track in `folder`, or nothing when the folder holds no description file that
// can be read. A file without a NAME line gives a card with an empty name and author.
std::optional<TrackCard> readTrackCard(FileSystem& fs, const std::string& folder);

// How deep below the folder the browser shows a search for tracks goes: a collection folder, a
// folder of packs in it, a pack, and its tracks.
inline constexpr int trackSearchDepth = 4;

// Hands `found` the card of every track folder below `root`, down to `depth` levels, parents
// before their children. Stops early when `found` returns false, or before listing a folder once
// `stopped` says so (a search nobody waits for then ends between folders, also where none holds a
// track). Links to folders are followed only as deep as the depth allows, so a link that loops
// cannot keep the search going.
void collectTrackCards(FileSystem& fs, const std::string& root, int depth,
                       const std::function<bool(TrackCard)>& found,
                       const std::function<bool()>& stopped = {});

} // namespace trackloom

namespace trackloom {

// The pictures a player knows the track by, best first: its first texture page (`Xa.bmp`) when
// the folder holds one, then the other pictures (BMP, PNG, JPEG or GIF) whose names start with the
// folder's, in any letter case, in name order; so that one that cannot be read gives way to the
// next. Full paths.
std::vector<std::string> trackPicturePaths(FileSystem& fs, const std::string& folder);

} // namespace trackloom
