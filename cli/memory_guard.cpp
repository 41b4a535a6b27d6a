// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_guard.h"

#include "paths.h"
#include "track_folder.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace trackloom::cli {

ExitCode guardMemory(std::string_view track, Console& console,
                     const std::function<ExitCode()>& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        console.out.flush();
        // The message itself needs memory; what the failed work held is free again here.
        printError(console.err, infPathOf(trackFolderPath(track)) + ": " + std::strerror(ENOMEM));
        return ExitCode::Failure;
    }
}

} // namespace trackloom::cli
