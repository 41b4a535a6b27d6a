// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_reader.h"

namespace trackloom {

namespace {

// A folder without a description file, or one that cannot be listed, is a folder like any
// other in the browser: nothing to say about it.
bool isSilent(ReadOutcome outcome) {
    return outcome == ReadOutcome::NoDescriptionFile || outcome == ReadOutcome::FolderUnreadable;
}

} // namespace

TrackRead loadTrack(TrackState& state, FileSystem& fs, TrackView& view, const std::string& folder) {
    TrackRead read = findDescriptionFile(fs, folder);
    if (!read.loaded()) {
        if (!isSilent(read.outcome)) {
            view.readFailed(read);
        }
        view.clearFields();
        view.enableEditing(false);
        return read;
    }
    state.loading = true;
    view.enableEditing(true);
    // Nothing of the previous track may stay behind where this one should be, and its memory is
    // free for this one before it is read.
    state.infLines = RawLines();
    state.infEntries.clear();
    readDescriptionFile(fs, read, state.infLines, state.infEntries);
    if (!read.loaded()) {
        view.readFailed(read);
        view.clearFields();
        view.enableEditing(false);
        state.loading = false;
        return read;
    }
    view.fillFields();
    state.loading = false;
    return read;
}

} // namespace trackloom
