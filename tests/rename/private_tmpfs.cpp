/*
 * Runs a callback in a forked child that has its own mount namespace, with a tmpfs of a given size
 * mounted over a fresh temporary folder, and hands back the text the callback returned. The child
 * mounts, runs the callback, writes its result into a pipe and exits. The parent reads until end
 * of file, then reaps the child and turns its exit status into a result, an empty optional, or an
 * exception. fillFileSystem is meant to be called inside such a callback, to leave the small tmpfs
 * with no free space.
 */
#include "private_tmpfs.h"

#include "temp_tree.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trackloom::testing {

namespace {

// Exit code the child uses when the namespace or either mount fails. The parent checks for it
// before any other status and returns an empty optional, so callers can skip instead of failing.
constexpr int mountRefused = 77;

// Loops because write may send fewer bytes than asked. On an error or a zero-byte write it returns
// with the rest unsent.
void writeAllTo(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0) {
            return;
        }
        done += static_cast<std::size_t>(written);
    }
}

// Order matters: unshare first, then make every mount under / private so the tmpfs cannot
// propagate to the parent's namespace, then mount. It ends with _exit, so the child's copies of
// the parent's objects, such as the TempTree, are never destroyed or cleaned up in the child.
[[noreturn]] void runChild(int output, std::size_t bytes, const std::string& mountPoint,
                           const std::function<std::string(const std::string&)>& work) {
    const std::string options = "size=" + std::to_string(bytes);
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        ::_exit(mountRefused);
    }
    std::string result;
    try {
        // The callback gets the mount point back with its trailing separator.
        result = work(mountPoint + "/");
    } catch (const std::exception& error) {
        result = std::string("exception: ") + error.what();
    }
    writeAllTo(output, result);
    ::close(output);
    ::_exit(0);
}

} // namespace

std::optional<std::string>
runOnPrivateTmpfs(std::size_t bytes,
                  const std::function<std::string(const std::string& mountPoint)>& work) {
    const TempTree mountPoint;
    // Drops the final character, the separator the TempTree path ends with, so the folder itself
    // is mounted over.
    const std::string point = mountPoint.path().substr(0, mountPoint.path().size() - 1);
    int channel[2];
    if (::pipe(channel) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("cannot start a child process");
    }
    if (child == 0) {
        ::close(channel[0]);
        runChild(channel[1], bytes, point, work);
    }
    ::close(channel[1]);
    // The parent has closed its write end first. Once the child closes its own, read returns 0
    // instead of blocking forever.
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        // A read interrupted by a signal is retried. Any other negative result, like 0 at end of
        // file, ends the loop.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Only a normal exit with code 0 yields the output. A signal or any other code throws.
    if (WIFEXITED(status) && WEXITSTATUS(status) == mountRefused) {
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the child process failed");
    }
    return output;
}

// Writes 4096-byte chunks until write fails, counting short writes as progress.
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
    // Any stop other than ENOSPC throws, so a caller that returns knows the file system is really
    // full.
    if (error != ENOSPC) {
        throw std::runtime_error(std::string("filling stopped with: ") + std::strerror(error));
    }
}

} // namespace trackloom::testing
