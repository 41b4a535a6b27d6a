// SPDX-License-Identifier: GPL-3.0-or-later
#include "no_replace_rename.h"

#include "paths.h"
#include "text_case.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace trackloom {

namespace {

struct FolderCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The file we made keeps its identity and its mark until someone else replaces or writes it;
// only then is it no longer ours to remove.
void removeReservedFile(const std::string& path, const struct stat& reserved) {
    struct stat now {};
    if (::lstat(path.c_str(), &now) == 0 && now.st_dev == reserved.st_dev &&
        now.st_ino == reserved.st_ino &&
        now.st_size == static_cast<off_t>(reservationMark.size())) {
        ::unlink(path.c_str());
    }
}

// A reservation that a rename stopped part-way (killed, unplugged) left behind: a regular file
// holding our mark and nothing else. Drives without modes or settable times (exFAT) keep no
// other sign that it is ours.
bool isLeftReservation(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    std::string held(reservationMark.size() + 1, '\0');
    const bool marked =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_size == static_cast<off_t>(reservationMark.size()) &&
        ::read(fd, held.data(), held.size()) == static_cast<ssize_t>(reservationMark.size()) &&
        held.compare(0, reservationMark.size(), reservationMark) == 0;
    ::close(fd);
    return marked;
}

// Writes the mark into the file just made at path and closes it; the file goes again when that
// fails.
int markReservation(int fd, const std::string& path, struct stat& reserved) {
    int error = 0;
    if (::write(fd, reservationMark.data(), reservationMark.size()) !=
        static_cast<ssize_t>(reservationMark.size())) {
        error = errno != 0 ? errno : EIO;
    } else if (::fstat(fd, &reserved) != 0) {
        error = errno;
    }
    ::close(fd);
    if (error != 0) {
        ::unlink(path.c_str());
    }
    return error;
}

int createMarkedFile(const std::string& to, struct stat& reserved) {
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd < 0 ? errno : markReservation(fd, to, reserved);
}

// Renames `from` onto the entry we reserved at `to`. The reservation goes again when the
// rename fails; an empty folder that someone filled meanwhile stays, rmdir refuses it.
int moveOntoReservation(const std::string& from, const std::string& to, bool folder,
                        const struct stat& reserved) {
    if (::rename(from.c_str(), to.c_str()) == 0) {
        return 0;
    }
    const int error = errno;
    if (!folder) {
        removeReservedFile(to, reserved);
        return error;
    }
    ::rmdir(to.c_str());
    // Some drivers (fusefat) refuse to rename a folder onto an empty one. A folder can replace
    // nothing but an empty folder, never a file or anything that holds data, so once the
    // reservation is gone a plain rename is as safe.
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : error;
}

// Takes `to` for us alone, or fails with EEXIST when anything holds the name.
int reserve(const std::string& to, bool folder, struct stat& reserved) {
    if (folder) {
        if (::mkdir(to.c_str(), 0700) != 0) {
            return errno;
        }
        return ::lstat(to.c_str(), &reserved) == 0 ? 0 : errno;
    }
    return createMarkedFile(to, reserved);
}

int renameOntoReservation(const std::string& from, const std::string& to) {
    struct stat source {};
    if (::lstat(from.c_str(), &source) != 0) {
        return errno;
    }
    const bool folder = S_ISDIR(source.st_mode);
    struct stat reserved {};
    if (const int error = reserve(to, folder, reserved); error != 0) {
        return error;
    }
    return moveOntoReservation(from, to, folder, reserved);
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A second name for the file, taken atomically and only when free, then the first name dropped:
// stopped in between, the file is left under both names, which the next rename recognises.
// Where the drive has no hard links (exfat-fuse) this fails and a reservation is made instead.
int linkThenUnlink(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return error;
    }
    return 0;
}

int renameStep(const std::string& from, const std::string& to, const ExclusiveRename& exclusive) {
    if (exclusive(from.c_str(), to.c_str()) == 0) {
        return 0;
    }
    if (errno != EINVAL) {
        return errno;
    }
    if (isRegularFile(from)) {
        if (const int error = linkThenUnlink(from, to); error == 0 || error == EEXIST) {
            return error;
        }
    }
    return renameOntoReservation(from, to);
}

// Whether from and to are two names of one file that a stopped linkThenUnlink left: hard links,
// not one entry that a drive ignoring letter case finds under both names.
bool leftUnderBothNames(const std::string& from, const std::string& to) {
    struct stat source {};
    struct stat target {};
    return !equalsIgnoreCase(folderName(from), folderName(to)) &&
           ::lstat(from.c_str(), &source) == 0 && ::lstat(to.c_str(), &target) == 0 &&
           S_ISREG(source.st_mode) && source.st_dev == target.st_dev &&
           source.st_ino == target.st_ino && source.st_nlink >= 2;
}

// Whether `to` is taken only by `from` itself, met through a drive that ignores letter case:
// the folder lists the source under its own name and nothing under the target's exact name.
bool takenOnlyByItself(const std::string& from, const std::string& to) {
    const std::string folder = parentPath(to);
    const std::string source = folderName(from);
    const std::string target = folderName(to);
    if (parentPath(from) != folder || source == target || !equalsIgnoreCase(source, target)) {
        return false;
    }
    const std::unique_ptr<DIR, FolderCloser> dir(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) {
        return false;
    }
    bool sourceListed = false;
    while (const dirent* item = ::readdir(dir.get())) {
        if (item->d_name == target) {
            return false;
        }
        sourceListed = sourceListed || item->d_name == source;
    }
    return sourceListed;
}

// A unique temporary name beside `from`, reserved as an empty entry of the source's kind.
int reserveTemporary(const std::string& from, bool folder, std::string& temporary,
                     struct stat& reserved) {
    temporary = parentPath(from) + caseStepPrefix + "XXXXXX";
    if (folder) {
        if (::mkdtemp(temporary.data()) == nullptr) {
            return errno;
        }
        return ::lstat(temporary.c_str(), &reserved) == 0 ? 0 : errno;
    }
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    return fd < 0 ? errno : markReservation(fd, temporary, reserved);
}

int renameThroughTemporary(const std::string& from, const std::string& to,
                           const ExclusiveRename& exclusive) {
    const bool folder = isFolder(from);
    std::string temporary;
    struct stat reserved {};
    if (const int error = reserveTemporary(from, folder, temporary, reserved); error != 0) {
        return error;
    }
    if (const int error = moveOntoReservation(from, temporary, folder, reserved); error != 0) {
        return error;
    }
    const int error = renameStep(temporary, to, exclusive);
    if (error != 0) {
        renameStep(temporary, from, exclusive);
    }
    return error;
}

} // namespace

int renameWithoutReplacing(const std::string& from, const std::string& to,
                           const ExclusiveRename& exclusive) {
    int error = renameStep(from, to, exclusive);
    if (error == EEXIST && isLeftReservation(to)) {
        ::unlink(to.c_str());
        error = renameStep(from, to, exclusive);
    }
    if (error == EEXIST && leftUnderBothNames(from, to)) {
        return ::unlink(from.c_str()) == 0 ? 0 : errno;
    }
    if (error == EEXIST && takenOnlyByItself(from, to)) {
        return renameThroughTemporary(from, to, exclusive);
    }
    return error;
}

} // namespace trackloom
