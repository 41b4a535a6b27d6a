// SPDX-License-Identifier: GPL-3.0-or-later
#include "private_tmpfs.h"

#include "child_process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

namespace trackloom::testing {

namespace {

// Exit status the child uses to report that leaving the shared mount namespace or mounting failed;
// it differs from the 0 of a child whose work finished, so the parent can tell a refusal from
// success.
constexpr int mountRefused = 77;

// An empty folder to mount on; the mount lives only in the child, so it is empty again after.
class MountPoint {
  public:
    // mkdtemp replaces the trailing XXXXXX of path_ in place and creates the folder, so path_ must
    // end in exactly that suffix; on failure nothing is created and the constructor throws.
    MountPoint() {
        path_ = (std::filesystem::temp_directory_path() / "trackloom-disk-XXXXXX").string();
        if (!::mkdtemp(path_.data())) {
            throw std::runtime_error("cannot make a mount point");
        }
    }
    MountPoint(const MountPoint&) = delete;
    MountPoint& operator=(const MountPoint&) = delete;
    // rmdir removes only an empty folder, which holds here because the file system was mounted
    // only inside the child's namespace.
    ~MountPoint() { ::rmdir(path_.c_str()); }

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

} // namespace

namespace {

// The child first takes its own mount namespace, then marks every mount under / private so the new
// mount cannot propagate out, and only then mounts; if any step fails it exits with mountRefused.
// Work gets the mount point with a trailing slash, and the text it returns comes back as
// outcome.output.
std::optional<std::string>
runOnPrivateMount(const char* type, const std::string& options,
                  const std::function<std::string(const std::string& mountPoint)>& work) {
    const MountPoint point;
    const ChildOutcome outcome = runInChild([&] {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(type, point.path().c_str(), type, 0, options.c_str()) != 0) {
            ::_exit(mountRefused);
        }
        return work(point.path() + "/");
    });
    // A refused mount yields nullopt so the caller can skip the test; any other nonzero status, or
    // a child that did not exit normally, throws.
    if (outcome.exited && outcome.status == mountRefused) {
        return std::nullopt;
    }
    if (!outcome.exited || outcome.status != 0) {
        throw std::runtime_error("the child process failed");
    }
    return outcome.output;
}

} // namespace

std::optional<std::string>
runOnPrivateTmpfs(std::size_t bytes,
                  const std::function<std::string(const std::string& mountPoint)>& work) {
    // For example, bytes 65536 gives the mount options "size=65536".
    return runOnPrivateMount("tmpfs", "size=" + std::to_string(bytes), work);
}

std::optional<std::string>
runOnPrivateRamfs(const std::function<std::string(const std::string& mountPoint)>& work) {
    return runOnPrivateMount("ramfs", "", work);
}

// The filler file is closed but not removed, so it keeps the space taken for the rest of the
// child's work.
void fillFileSystem(const std::string& fillerPath) {
    const int fd = ::open(fillerPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot make " + fillerPath);
    }
    const std::string chunk(4096, 'x');
    int error = 0;
    for (;;) {
        const ssize_t written = ::write(fd, chunk.data(), chunk.size());
        if (written < 0) {
            error = errno;
            break;
        }
    }
    ::close(fd);
    // Only running out of space counts as full; any other write error throws with its strerror
    // text.
    if (error != ENOSPC) {
        throw std::runtime_error(std::string("filling stopped with: ") + std::strerror(error));
    }
}

} // namespace trackloom::testing
