#pragma once

#include "file_system.h"
#include "track_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trackloom {

// What the window does for the reader, called in the order a read needs them.
class TrackView {
  public:
    virtual ~TrackView() = default;
    virtual void enableEditing(bool enabled) = 0;
    virtual void fillFields() = 0;
    virtual void clearFields() = 0;
    // A description file was found but could not be read.
    virtual void readFailed(const std::string& path, const std::string& reason) = 0;
};

// The name of the ordinary, non-hidden file among the entries that equals `wanted` without
// regard to case: the exact name when present, else the first in byte order.
std::optional<std::string> pickFileIgnoringCase(const std::vector<FolderEntry>& entries,
                                                std::string_view wanted);
// The ordinary, non-hidden file of the path's folder whose name equals the path's last
// component without regard to case: the exact name when present, else the first in byte order.
std::optional<std::string> findFileIgnoringCase(FileSystem& fs, const std::string& path);
bool infExists(FileSystem& fs, const std::string& path);

enum class LoadOutcome { Loaded, NoDescriptionFile, ReadFailed };

LoadOutcome loadTrack(TrackState& state, FileSystem& fs, TrackView& view,
                      const std::string& folder);

} // namespace trackloom
