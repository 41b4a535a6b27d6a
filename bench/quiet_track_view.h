// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "track_reader.h"

namespace trackloom::bench {

// A window that ignores whatever the reader tells it: the benchmarks time the load alone.
class QuietTrackView : public TrackView {
  public:
    void enableEditing(bool) override {}
    void fillFields() override {}
    void clearFields() override {}
    void readFailed(const TrackRead&) override {}
};

} // namespace trackloom::bench
