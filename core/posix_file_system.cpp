// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix_file_system.h"

#include "file_acl.h"
#include "folder_rename_hindrance.h"
#include "no_replace_rename.h"
#include "paths.h"
#include "save_temporaries.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace trackloom {

namespace {

FsStatus fromErrno(int error) {
    return FsStatus::failure(std::strerror(error));
}

// What a link leads to; an entry that cannot be reached (a link to nothing, a loop of links) is
// neither file nor folder.
EntryKind kindOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return EntryKind::Other;
    }
    if (S_ISREG(info.st_mode)) {
        return EntryKind::File;
    }
    return S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

// The kind the listing tells saves a stat of every entry of a big folder; a link, and an entry
// on a file system that does not tell, is looked at.
EntryKind kindOf(const dirent& item, const std::string& prefix) {
    switch (item.d_type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
        return kindOf(prefix + item.d_name);
    default:
        return EntryKind::Other;
    }
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A symbolic link to the description file is kept: the file it points at is the one replaced.
std::string resolvedTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

struct FolderCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

static_assert(temporaryNamePattern.size() <= replaceTemporaryNameLength);

std::string shownFolder(const std::string& folder) {
    if (folder.empty()) {
        return ".";
    }
    return folder.size() > 1 && folder.back() == pathSeparator ? folder.substr(0, folder.size() - 1)
                                                               : folder;
}

// In a folder with the sticky bit set (a shared folder, as /tmp is) only the owner of an entry or
// of the folder may remove, rename or replace the entry, whoever may write it. Root may too, and
// is left to the system to refuse when it lacks the right.
bool stickyKeepsOut(const std::string& folder, const struct stat& entry, bool rootToo) {
    struct stat shared {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &shared) != 0 ||
        (shared.st_mode & S_ISVTX) == 0) {
        return false;
    }
    const uid_t user = ::geteuid();
    return (rootToo || user != 0) && user != entry.st_uid && user != shared.st_uid;
}

std::string sharedFolderRefusal(const std::string& folder, const std::string& file) {
    const std::string name = folderName(file);
    return "The folder " + shownFolder(folder) +
           " is shared (its sticky bit is set, as on /tmp): only the owner of " + name +
           " or of the folder may replace " + name +
           ", though you may write it. Ask the owner of " + name +
           " to save the track, or copy the track into a folder of your own.";
}

// Why a file that exists may not be replaced, if it may not. Root may write anything, so the mode
// bits decide first: a file that no one may write is kept as it is, for root too. Anyone else
// needs the right to write the file itself, not only the folder that the replacement goes into,
// and in a shared folder to own the file or the folder.
std::optional<FsStatus> refusalToReplace(const std::string& target, const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return fromErrno(EISDIR);
    }
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return FsStatus::failure("The file is read-only");
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return fromErrno(errno);
    }
    if (stickyKeepsOut(parentPath(target), info, false)) {
        return FsStatus::failure(sharedFolderRefusal(parentPath(target), target));
    }
    return std::nullopt;
}

// Only root may give a file away; its owner may keep the group when a member of it.
bool keepOwnerOrGroup(int fd, const struct stat& previous) {
    return ::fchown(fd, previous.st_uid, previous.st_gid) == 0 ||
           ::fchown(fd, static_cast<uid_t>(-1), previous.st_gid) == 0;
}

// Whether the file already has the mode, and the owner and group, that it should be given.
bool alreadyHas(int fd, mode_t mode, const struct stat* previous) {
    struct stat now {};
    if (::fstat(fd, &now) != 0 || (now.st_mode & 07777) != mode) {
        return false;
    }
    return !previous || (now.st_uid == previous->st_uid && now.st_gid == previous->st_gid);
}

// The replacement takes the owner, group and permissions of the file it replaces, or a new
// file's permissions. The mode comes last, as a change of owner clears its set-id bits.
bool takeOverIdentity(int fd, const struct stat* previous) {
    mode_t wanted = 0;
    if (previous) {
        // Failing both, the file goes to the saver's own group, as a new file would: no reason
        // to refuse the save.
        keepOwnerOrGroup(fd, *previous);
        wanted = previous->st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        wanted = 0666 & ~mask;
    }
    if (::fchmod(fd, wanted) == 0) {
        return true;
    }
    // Some drivers (fusefat) cannot change a mode or an owner at all and give every file the
    // drive's own: a new file takes that, and a file that has it keeps it.
    const int error = errno;
    if (error == ENOSYS && (!previous || alreadyHas(fd, wanted, previous))) {
        return true;
    }
    errno = error;
    return false;
}

// Beyond a file-size limit the kernel sends SIGXFSZ, whose default ends the program at once;
// ignored while the file is written, the write fails with EFBIG and the save is reported as
// failed, its temporary file removed. The caller's own handling of the signal comes back after.
class IgnoredSignal {
  public:
    explicit IgnoredSignal(int signal) : signal_(signal) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(signal_, &ignore, &previous_);
    }
    IgnoredSignal(const IgnoredSignal&) = delete;
    IgnoredSignal& operator=(const IgnoredSignal&) = delete;
    ~IgnoredSignal() { ::sigaction(signal_, &previous_, nullptr); }

  private:
    int signal_;
    struct sigaction previous_ {};
};

void syncFolderEntries(const std::string& folder) {
    const Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

} // namespace

FolderListing PosixFileSystem::listFolder(const std::string& folder) {
    const std::unique_ptr<DIR, FolderCloser> dir(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) {
        return FolderListing::failure(std::strerror(errno));
    }
    const std::string prefix =
        folder.empty() || folder.back() == pathSeparator ? folder : folder + pathSeparator;
    std::vector<FolderEntry> entries;
    for (;;) {
        // readdir ends the listing and fails alike with nothing; only errno tells them apart, and
        // the stat of an entry (a link that leads nowhere) sets it too.
        errno = 0;
        const dirent* item = ::readdir(dir.get());
        if (!item) {
            if (errno != 0) {
                return FolderListing::failure(std::strerror(errno));
            }
            return entries;
        }
        const std::string name = item->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        entries.push_back({name, kindOf(*item, prefix), name.front() == '.'});
    }
}

namespace {

FileIdentity identityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

ssize_t readSome(int fd, char* into, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, into, size);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

} // namespace

FsStatus PosixFileSystem::readFile(const std::string& path, FileBytes& bytes,
                                   FileIdentity& identity) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return fromErrno(errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return fromErrno(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return fromErrno(EISDIR);
    }
    // One read for the size the file has now, straight into the bytes the table will share; a
    // file that grew since is read on to its end.
    FileBytes content;
    content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t got = readSome(file.get(), content.data() + filled, content.size() - filled);
        if (got < 0) {
            return fromErrno(errno);
        }
        if (got == 0) {
            content.resize(filled);
        }
        filled += static_cast<std::size_t>(got);
    }
    char more[1 << 12];
    for (;;) {
        const ssize_t got = readSome(file.get(), more, sizeof more);
        if (got < 0) {
            return fromErrno(errno);
        }
        if (got == 0) {
            break;
        }
        const std::size_t before = content.size();
        content.resize(before + static_cast<std::size_t>(got));
        std::memcpy(content.data() + before, more, static_cast<std::size_t>(got));
    }
    bytes = std::move(content);
    identity = identityOf(info);
    return FsStatus::success();
}

FsStatus PosixFileSystem::readFileStart(const std::string& path, std::size_t limit,
                                        FileBytes& bytes) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return fromErrno(errno);
    }
    FileBytes start;
    start.resize(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        const ssize_t got = readSome(file.get(), start.data() + filled, limit - filled);
        if (got < 0) {
            return fromErrno(errno);
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    start.resize(filled);
    bytes = std::move(start);
    return FsStatus::success();
}

FsStatus PosixFileSystem::identify(const std::string& path, FileIdentity& identity) {
    struct stat info {};
    if (::stat(path.empty() ? "." : path.c_str(), &info) != 0) {
        return fromErrno(errno);
    }
    identity = identityOf(info);
    return FsStatus::success();
}

FsStatus PosixFileSystem::replaceFile(const std::string& path, std::string_view bytes) {
    const std::string target = resolvedTarget(path);
    const std::string folder = parentPath(target);
    struct stat previous {};
    const bool existed = ::stat(target.c_str(), &previous) == 0;
    if (existed) {
        if (const auto refusal = refusalToReplace(target, previous)) {
            return *refusal;
        }
    }

    removeLeftoverTemporaries(folder);
    std::string temporary;
    Descriptor file(makeSaveTemporary(folder, temporary));
    if (file.get() < 0) {
        return fromErrno(errno);
    }
    // Keeps the file marked as in use until it has its name, after the close below.
    const Descriptor inUse(::dup(file.get()));
    const IgnoredSignal fileSizeLimitFails(SIGXFSZ);
    int error = 0;
    if (!takeOverIdentity(file.get(), existed ? &previous : nullptr)) {
        error = errno;
    } else if (existed) {
        error = keepAccessList(target, previous, file.get());
    }
    if (error == 0 && (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0)) {
        error = errno;
    }
    if (::close(file.release()) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        if (error == EPERM && existed && stickyKeepsOut(folder, previous, true)) {
            return FsStatus::failure(sharedFolderRefusal(folder, target));
        }
        return fromErrno(error);
    }
    syncFolderEntries(folder);
    return FsStatus::success();
}

int PosixFileSystem::renameExclusively(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

FsStatus PosixFileSystem::renameNoReplace(const std::string& from, const std::string& to) {
    struct stat source {};
    const bool found = ::lstat(from.c_str(), &source) == 0;
    const bool folder = found && S_ISDIR(source.st_mode);
    if (folder) {
        if (auto hindrance = folderRenameHindranceOfType(fileSystemTypeOf(from))) {
            return FsStatus::failure(std::move(*hindrance));
        }
    }
    const int error =
        renameWithoutReplacing(from, to, [this](const char* origin, const char* target) {
            return renameExclusively(origin, target);
        });
    if (error == EXDEV && folder) {
        return FsStatus::failure(overlayCannotRename(from));
    }
    if (error == EPERM && found && stickyKeepsOut(parentPath(from), source, true)) {
        return FsStatus::failure("the folder is shared (its sticky bit is set, as on /tmp) and "
                                 "only the owner of " +
                                 folderName(from) + " or of the folder may rename it");
    }
    return error == 0 ? FsStatus::success() : fromErrno(error);
}

std::optional<std::string> PosixFileSystem::linkTarget(const std::string& path) {
    std::string target(PATH_MAX, '\0');
    const ssize_t size = ::readlink(path.c_str(), target.data(), target.size());
    if (size < 0) {
        return std::nullopt;
    }
    target.resize(static_cast<std::size_t>(size));
    return target;
}

std::optional<std::string> PosixFileSystem::linkDestination(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return std::nullopt;
    }
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) {
        return std::nullopt;
    }
    return std::string(real.get());
}

FsStatus PosixFileSystem::retargetLink(const std::string& path, const std::string& target) {
    // The new link is made beside the old one and renamed over it, so the name is never without
    // a link.
    const std::string replacement = parentPath(path) + caseStepPrefix + "link";
    ::unlink(replacement.c_str());
    if (::symlink(target.c_str(), replacement.c_str()) != 0) {
        return fromErrno(errno);
    }
    if (std::rename(replacement.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(replacement.c_str());
        return fromErrno(error);
    }
    return FsStatus::success();
}

bool PosixFileSystem::keptForItsOwner(const std::string& path) {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0 && stickyKeepsOut(parentPath(path), entry, false);
}

void PosixFileSystem::syncFolder(const std::string& folder) {
    syncFolderEntries(folder);
}

namespace {

// chattr +i or +a: not even root may then remove or rename an entry of the folder, nor the
// folder itself. A file system without such flags has none set.
bool refusesRenames(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    int flags = 0;
    if (file.get() < 0 || ::ioctl(file.get(), FS_IOC_GETFLAGS, &flags) != 0) {
        return false;
    }
    return (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

// A bind mount lies on the same device as its parent, and may even be mounted on itself; the
// kernel marks the root of every mount. A link is never one: the link itself is renamed.
bool isMountRoot(const std::string& path) {
    struct statx info {};
    return ::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, 0, &info) == 0 &&
           (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
           (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

// Why the system, whatever the drive, would refuse to rename the folder in its parent.
std::optional<std::string> systemRenameHindrance(const std::string& folder) {
    const std::string parent = parentPath(folder).empty() ? "." : parentPath(folder);
    const std::string cannot = "The folder " + folder + " cannot be renamed: ";
    struct stat self {};
    struct stat above {};
    if (::lstat(folder.c_str(), &self) != 0 || ::stat(parent.c_str(), &above) != 0) {
        return cannot + std::strerror(errno) + ".";
    }
    // The root of a mounted drive lies on another device than its parent, or is its own parent.
    if (self.st_dev != above.st_dev || self.st_ino == above.st_ino || isMountRoot(folder)) {
        return cannot + "it is the root of a mounted drive.";
    }
    // The flags first: the system's reason for them, "Operation not permitted", names no cause.
    if (refusesRenames(parent)) {
        return cannot + "its parent folder is marked immutable or append-only (chattr +i or +a).";
    }
    if (S_ISDIR(self.st_mode) && refusesRenames(folder)) {
        return cannot + "it is marked immutable or append-only (chattr +i or +a).";
    }
    if (::faccessat(AT_FDCWD, parent.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return cannot + "its parent folder cannot be written (" + std::strerror(errno) + ").";
    }
    if (stickyKeepsOut(parent, self, false)) {
        return cannot + "its parent folder " + shownFolder(parent) +
               " is shared (its sticky bit is set, as on /tmp), and only the owner of the "
               "folder or of " +
               shownFolder(parent) +
               " may rename it. Ask the owner to rename it, or copy the track into a folder of "
               "your own.";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> PosixFileSystem::folderRenameHindrance(const std::string& folder) {
    if (auto hindrance = systemRenameHindrance(folder)) {
        return hindrance;
    }
    // A link is renamed by the drive that holds it, whatever drive it leads into.
    struct stat self {};
    if (::lstat(folder.c_str(), &self) == 0 && S_ISLNK(self.st_mode)) {
        return std::nullopt;
    }
    return trackloom::folderRenameHindrance(folder);
}

std::size_t PosixFileSystem::maxNameLength(const std::string& folder) {
    const char* where = folder.empty() ? "." : folder.c_str();
    if (const long limit = ::pathconf(where, _PC_NAME_MAX); limit > 0) {
        return static_cast<std::size_t>(limit);
    }
    struct statvfs drive {};
    if (::statvfs(where, &drive) == 0 && drive.f_namemax > 0) {
        return static_cast<std::size_t>(drive.f_namemax);
    }
    return NAME_MAX;
}

std::size_t PosixFileSystem::maxPathLength(const std::string& folder) {
    // The limit counts the NUL that ends a path.
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_PATH_MAX);
    return static_cast<std::size_t>(limit > 1 ? limit : PATH_MAX) - 1;
}

} // namespace trackloom
