// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "posix_file_system.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>

int main(int argc, char** argv) {
    // Past a file-size limit, a write fails and the previous file stays, instead of the signal
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    trackloom::PosixFileSystem fs;
    trackloom::cli::Console console{std::cout, std::cerr};
    auto exit = trackloom::cli::ExitCode::Failure;
    // Commands name the track that ran out of memory; this keeps anything else from aborting.
    try {
        exit = trackloom::cli::runCommandLine(arguments, fs, console);
    } catch (const std::bad_alloc&) {
        trackloom::cli::printError(std::cerr, std::strerror(ENOMEM));
    }
    // A script that reads a truncated output must not see success.
    if (std::fflush(stdout) != 0 || !std::cout) {
        trackloom::cli::printError(std::cerr,
                                   std::string("cannot write the output: ") + std::strerror(errno));
        exit = trackloom::cli::worse(exit, trackloom::cli::ExitCode::Failure);
    }
    return static_cast<int>(exit);
}
