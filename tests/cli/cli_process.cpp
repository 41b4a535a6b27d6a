// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_process.h"

#include <array>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace trackloom::testing {

namespace {

// Runs only in the forked child. Each failure before exec ends in _exit(127), the same code
// execCli uses, so the parent sees 127.
[[noreturn]] void runChild(const std::vector<std::string>& arguments,
                           const CliConditions& conditions, int outWrite, int errWrite) {
    if (conditions.outputFile) {
        // Without O_CREAT the file must already exist, as a device does. The copy dup2 makes onto
        // standard output does not keep O_CLOEXEC, so only that copy survives exec.
        const int file = ::open(conditions.outputFile->c_str(), O_WRONLY | O_CLOEXEC);
        if (file < 0) {
            ::_exit(127);
        }
        outWrite = file;
    }
    // This comes after the open, so a relative outputFile is found from the test's own working
    // folder.
    if (conditions.workingFolder && ::chdir(conditions.workingFolder->c_str()) != 0) {
        ::_exit(127);
    }
    ::dup2(outWrite, STDOUT_FILENO);
    ::dup2(errWrite, STDERR_FILENO);
    // The limits are set in the child only and carry across exec, so they bind the program and not
    // the test.
    if (conditions.fileSizeLimit) {
        const rlimit limit{*conditions.fileSizeLimit, *conditions.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (conditions.addressSpaceLimit) {
        const rlimit limit{*conditions.addressSpaceLimit, *conditions.addressSpaceLimit};
        ::setrlimit(RLIMIT_AS, &limit);
    }
    execCli(arguments);
}

// Both pipes are drained together, so a child that fills one never waits on the other.
void drain(int outRead, int errRead, std::string& out, std::string& err) {
    std::array<pollfd, 2> fds = {{{outRead, POLLIN, 0}, {errRead, POLLIN, 0}}};
    std::array<std::string*, 2> into = {&out, &err};
    std::size_t open = 2;
    while (open > 0) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            throw std::runtime_error("poll failed");
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // A pipe already at its end has fd -1, which poll passes over.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            // A read of 0 means end of file, once every copy of the write end is closed; a failed
            // read also closes the pipe.
            if (got > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

void execCli(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = TRACKLOOM_CLI;
    argv.push_back(program.data());
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

// The pipes are O_CLOEXEC, so the child's copies of the read ends close at exec. The parent closes
// its write ends, so drain meets end of file once the child is gone.
CliProcess::CliProcess(const std::vector<std::string>& arguments, const CliConditions& conditions) {
    int outPipe[2];
    int errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make pipes");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (child == 0) {
        runChild(arguments, conditions, outPipe[1], errPipe[1]);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    child_ = child;
    outRead_ = outPipe[0];
    errRead_ = errPipe[0];
}

// A process that was never waited for is waited for here; wait sets child_ to -1, so runCli's
// temporary does not wait twice.
CliProcess::~CliProcess() {
    if (child_ >= 0) {
        wait();
    }
}

CliRun CliProcess::wait() {
    CliRun run;
    // The pipes are drained before waitpid, because a child blocked on a full pipe would never
    // exit.
    drain(outRead_, errRead_, run.out, run.err);
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = -1;
    // A child killed by signal 9 gives 128 + 9 = 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

CliRun runCli(const std::vector<std::string>& arguments, const CliConditions& conditions) {
    return CliProcess(arguments, conditions).wait();
}

} // namespace trackloom::testing
