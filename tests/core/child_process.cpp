// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"

#include <cerrno>
#include <exception>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace trackloom::testing {

namespace {

// Loops because write may take only part of the text; it stops at the first write that returns
// zero or less, leaving the rest unwritten.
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

// Reads until end of file or an error, retrying a read interrupted by a signal; end of file comes
// only once every copy of the write end is closed.
std::string readAllFrom(int fd) {
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return output;
        }
        output.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

ChildOutcome runInChild(const std::function<std::string()>& work) {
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
        std::string result;
        try {
            // Only std::exception is caught here; its message becomes the output in place of a
            // result.
            result = work();
        } catch (const std::exception& error) {
            result = std::string("exception: ") + error.what();
        }
        writeAllTo(channel[1], result);
        ::close(channel[1]);
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildOutcome outcome;
    outcome.output = readAllFrom(channel[0]);
    ::close(channel[0]);
    int status = 0;
    // The wait is retried when a signal interrupts it, so the status belongs to the child.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.exited = WIFEXITED(status);
    // A child that calls _exit(0) gives exited true and status 0, while one ended by signal 9
    // gives exited false and status 9.
    outcome.status = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return outcome;
}

} // namespace trackloom::testing
