#include "posix_file_system.h"

#include "paths.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace trackloom {

namespace {

FsStatus fromErrno(int error) {
    return FsStatus::failure(std::strerror(error));
}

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

void syncFolder(const std::string& folder) {
    const Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

} // namespace

std::optional<std::vector<FolderEntry>> PosixFileSystem::listFolder(const std::string& folder) {
    const std::unique_ptr<DIR, FolderCloser> dir(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) {
        return std::nullopt;
    }
    const std::string prefix =
        folder.empty() || folder.back() == pathSeparator ? folder : folder + pathSeparator;
    std::vector<FolderEntry> entries;
    errno = 0;
    while (const dirent* item = ::readdir(dir.get())) {
        const std::string name = item->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        entries.push_back({name, kindOf(prefix + name), name.front() == '.'});
    }
    if (errno != 0) {
        return std::nullopt;
    }
    return entries;
}

namespace {

ssize_t readSome(int fd, char* into, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, into, size);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

} // namespace

FsStatus PosixFileSystem::readFile(const std::string& path, std::string& bytes) {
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
    std::string content(static_cast<std::size_t>(info.st_size), '\0');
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
        content.append(more, static_cast<std::size_t>(got));
    }
    bytes = std::move(content);
    return FsStatus::success();
}

FsStatus PosixFileSystem::replaceFile(const std::string& path, std::string_view bytes) {
    const std::string target = resolvedTarget(path);
    const std::string folder = parentPath(target);
    struct stat previous {};
    const bool existed = ::stat(target.c_str(), &previous) == 0;
    if (existed && S_ISDIR(previous.st_mode)) {
        return fromErrno(EISDIR);
    }

    std::string temporary = folder + "." + folderName(target) + ".XXXXXX";
    Descriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) {
        return fromErrno(errno);
    }
    mode_t mode = previous.st_mode & 07777;
    if (!existed) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int error = 0;
    if (::fchmod(file.get(), mode) != 0 || !writeAll(file.get(), bytes) ||
        ::fsync(file.get()) != 0) {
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
        return fromErrno(error);
    }
    syncFolder(folder);
    return FsStatus::success();
}

FsStatus PosixFileSystem::renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return FsStatus::success();
    }
    if (errno != EINVAL) {
        return fromErrno(errno);
    }
    // The file system does not know the flag: a hard link cannot replace anything either.
    struct stat info {};
    if (::lstat(from.c_str(), &info) != 0) {
        return fromErrno(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return fromErrno(EINVAL);
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        return fromErrno(errno);
    }
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return fromErrno(error);
    }
    return FsStatus::success();
}

std::size_t PosixFileSystem::maxNameLength(const std::string& folder) {
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

} // namespace trackloom
