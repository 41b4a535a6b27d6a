// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "track_reader.h"

namespace trackloom::testing {

// A window that takes whatever the reader tells it, for tests that look at the outcome only.
class QuietTrackView : public TrackView {
  public:
    void enableEditing(bool) override {}
    void fillFields() override {}
    void clearFields() override {}
    void readFailed(const TrackRead&) override {}
};

} // namespace trackloom::testing
