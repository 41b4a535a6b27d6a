// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace trackloom {

namespace {

constexpr std::chrono::milliseconds retryInterval{5};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the path still names the folder whose descriptor is locked: a writer that renamed or
// replaced the folder while this one waited leaves the lock on a folder nobody reads any more.
bool stillNamed(int fd, const std::string& folder) {
    struct stat locked {};
    struct stat named {};
    return ::fstat(fd, &locked) == 0 && ::stat(folder.c_str(), &named) == 0 &&
           sameFile(locked, named);
}

} // namespace

TrackLock TrackLock::acquire(const std::string& folder, std::chrono::milliseconds patience) {
    const std::string path = folder.empty() ? "." : folder;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return {State::NotTaken, -1};
        }
        TrackLock lock(State::NotTaken, fd);
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                break;
            }
            if (errno == EINTR) {
                continue;
            }
            if (errno != EWOULDBLOCK) {
                return lock;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                lock.state_ = State::Busy;
                return lock;
            }
            std::this_thread::sleep_for(retryInterval);
        }
        if (stillNamed(fd, path)) {
            lock.state_ = State::Held;
            return lock;
        }
        struct stat named {};
        if (::stat(path.c_str(), &named) != 0) {
            return {State::NotTaken, -1};
        }
        // Another folder took the name: lock that one instead.
    }
}

TrackLock::TrackLock(TrackLock&& other) noexcept
    : state_(std::exchange(other.state_, State::NotTaken)), fd_(std::exchange(other.fd_, -1)) {}

TrackLock& TrackLock::operator=(TrackLock&& other) noexcept {
    if (this != &other) {
        release();
        state_ = std::exchange(other.state_, State::NotTaken);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

TrackLock::~TrackLock() {
    release();
}

void TrackLock::release() {
    // Closing the last descriptor of the folder ends the lock.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

std::string busyTrackReason(std::chrono::milliseconds patience) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(patience).count();
    return "Another program kept the track locked for " + std::to_string(seconds) +
           (seconds == 1 ? " second" : " seconds");
}

} // namespace trackloom
