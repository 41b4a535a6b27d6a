// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive_probe.h"

#include "folder_paths.h"

#include <future>
#include <thread>

namespace trackloom {

bool listsInTime(const std::shared_ptr<FileSystem>& fileSystem, const QString& folder,
                 std::chrono::milliseconds patience) {
    // The promise is shared with the detached thread, so it outlives this call when the wait times
    // out. The thread's copy of the shared_ptr keeps the file system alive until canList returns.
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> listed = answer->get_future();
    std::thread([fileSystem, folder, answer] {
        answer->set_value(canList(*fileSystem, folder));
    }).detach();
    // get() is only reached once the value is ready, so a timeout returns false without blocking
    // on the thread.
    return listed.wait_for(patience) == std::future_status::ready && listed.get();
}

} // namespace trackloom
