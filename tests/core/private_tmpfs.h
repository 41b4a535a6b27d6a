// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace trackloom::testing {

// Runs work in a child process that has a small tmpfs of its own mounted on a fresh folder
// (a private mount namespace, so nothing outside the child ever sees it). The work returns a
// text describing what it saw; the test compares it. Nothing when mounting was refused.
std::optional<std::string>
runOnPrivateTmpfs(std::size_t bytes,
                  const std::function<std::string(const std::string& mountPoint)>& work);

// The same on a ramfs, a file system that keeps no access control lists.
std::optional<std::string>
runOnPrivateRamfs(const std::function<std::string(const std::string& mountPoint)>& work);

// Writes one file until the file system has no space left.
void fillFileSystem(const std::string& fillerPath);

} // namespace trackloom::testing
