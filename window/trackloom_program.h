// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frm_main.h"
#include "posix_file_system.h"
#include "qt_dialogs.h"
#include "settings_store.h"
#include "track_state.h"

namespace trackloom {

// The program as it starts: its names, the real file system, dialogs and settings store, and
// the main window after its load step, not yet shown. Needs a QApplication. A start folder, as
// given on the command line, is opened instead of the remembered one; at the first start of an
// installed program, a copy of its sample tracks is offered.
struct TrackloomProgram {
    explicit TrackloomProgram(const QString& startFolder = {});

    TrackState state;
    PosixFileSystem fileSystem;
    QtDialogs dialogs;
    QtSettingsStore settings;
    frmMain window{state, fileSystem, dialogs, settings};
};

} // namespace trackloom
