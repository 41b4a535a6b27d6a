// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_temporaries.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trackloom {

namespace {

constexpr std::string_view temporaryPrefix = temporaryNamePattern.substr(0, 4);

struct FolderCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool isTemporaryName(std::string_view name) {
    return name.size() == temporaryNamePattern.size() && name.starts_with(temporaryPrefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(temporaryPrefix.size()),
                       name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A save holds an exclusive lock on its temporary file from the moment it made it until it has
// renamed it: a file whose lock can be had belongs to no save that is still running.
void removeIfAbandoned(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(path.c_str());
    }
    ::close(fd);
}

} // namespace

int makeSaveTemporary(const std::string& folder, std::string& temporary) {
    // A cleaner may have taken the file between its making and its lock; the save sees that
    // its file has no name any more and makes another.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + std::string(temporaryNamePattern);
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        struct stat info {};
        // Drives without locks (some network shares) still save; their leftovers stay.
        if (::flock(fd, LOCK_EX) != 0 || (::fstat(fd, &info) == 0 && info.st_nlink > 0)) {
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void removeLeftoverTemporaries(const std::string& folder) {
    const std::string prefix = folder.empty() ? std::string() : folder;
    const std::unique_ptr<DIR, FolderCloser> dir(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) {
        return;
    }
    while (const dirent* item = ::readdir(dir.get())) {
        if (isTemporaryName(item->d_name)) {
            removeIfAbandoned(prefix + item->d_name);
        }
    }
}

} // namespace trackloom
