// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace trackloom::testing {

// What the real trackloom-cli did: its exit status and everything it wrote.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;

    bool operator==(const CliRun&) const = default;
};

struct CliConditions {
    // The most bytes the program may write into any one file.
    std::optional<rlim_t> fileSizeLimit;
    // Where standard output goes instead of back to the test, e.g. a full device.
    std::optional<std::string> outputFile;
    // Where relative paths start.
    std::optional<std::string> workingFolder;
    // The most bytes of address space the program may take, as `ulimit -v` sets it.
    std::optional<rlim_t> addressSpaceLimit;
};

// The built program started with the arguments and not yet waited for, so that several run at
// once. It is waited for at the latest when this goes away.
class CliProcess {
  public:
    explicit CliProcess(const std::vector<std::string>& arguments,
                        const CliConditions& conditions = {});
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;
    ~CliProcess();

    CliRun wait();

  private:
    int child_ = -1;
    int outRead_ = -1;
    int errRead_ = -1;
};

// In a child process: becomes the built program with the arguments (exit 127 when it cannot).
[[noreturn]] void execCli(const std::vector<std::string>& arguments);

// Runs the built program with the arguments and waits for it.
CliRun runCli(const std::vector<std::string>& arguments, const CliConditions& conditions = {});

} // namespace trackloom::testing
