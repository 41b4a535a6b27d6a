// SPDX-License-Identifier: GPL-3.0-or-later
#include "immutable_flag.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace trackloom::reliability {

namespace {

// Reads the inode flags and writes them back with only FS_IMMUTABLE_FL changed, so other flags
// stay as they were. Returns false if the open or either ioctl fails.
bool changeFlag(const std::string& path, bool immutable) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

ImmutableFlag::ImmutableFlag(std::string path) : path_(std::move(path)) {
    set_ = changeFlag(path_, true);
}

ImmutableFlag::~ImmutableFlag() {
    clear();
}

// set_ is reset even when removing the flag fails, so the destructor does not try again.
void ImmutableFlag::clear() {
    if (set_) {
        changeFlag(path_, false);
        set_ = false;
    }
}

} // namespace trackloom::reliability
