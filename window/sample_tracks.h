// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace trackloom {

class Dialogs;

// The sample tracks an installed program ships, in <prefix>/share/trackloom/examples beside its
// <prefix>/bin.
QString installedSampleTracks();

// Where the user's own copy of them goes: trackloom/tracks in the user's data folder
// ($XDG_DATA_HOME, ~/.local/share by default).
QString userSampleTracks();

// At a first start, so that a newcomer has something to try: when `installed` holds the sample
// tracks, asks whether to copy them to `copy` and does so. Returns the folder to open, the copy,
// or nothing to start as usual (the offer declined, no samples installed, or the copy failed,
// which is said in a message and leaves nothing half made). A copy already there is opened as
// it is, so that nothing the user changed in it is lost.
QString offerSampleTracks(Dialogs& dialogs, QWidget* parent, const QString& installed,
                          const QString& copy);

} // namespace trackloom
