// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

namespace trackloom {

// How long a writer waits for another one to finish with the same track before it gives up.
inline constexpr std::chrono::milliseconds trackLockPatience{5000};

// An exclusive hold on a track folder, taken by every writer of a description file from before
// it reads the file until after it replaced it, so that two writers never lose each other's
// update. The folder itself is locked (flock on its descriptor), not the description file: the
// atomic replace puts a new file in the old one's place, and a lock on the old file would go
// with it.
class TrackLock {
  public:
    enum class State {
        Held,
        // Another writer held the track for the whole patience: nothing may be written.
        Busy,
        // The folder could not be opened or its file system takes no locks: the caller goes on
        // without, and its read or its check before replacing reports what is wrong.
        NotTaken,
    };

    // Waits for the lock up to `patience`, trying again every few milliseconds; never blocks
    // for longer.
    static TrackLock acquire(const std::string& folder,
                             std::chrono::milliseconds patience = trackLockPatience);

    TrackLock(TrackLock&& other) noexcept;
    TrackLock& operator=(TrackLock&& other) noexcept;
    TrackLock(const TrackLock&) = delete;
    TrackLock& operator=(const TrackLock&) = delete;
    ~TrackLock();

    State state() const { return state_; }
    bool busy() const { return state_ == State::Busy; }

  private:
    TrackLock(State state, int fd) : state_(state), fd_(fd) {}
    void release();

    State state_ = State::NotTaken;
    int fd_ = -1;
};

// What a writer says when another one kept the track: the folder and how long it waited.
std::string busyTrackReason(std::chrono::milliseconds patience = trackLockPatience);

} // namespace trackloom
