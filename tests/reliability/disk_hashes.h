// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace trackloom::reliability {

// Every folder and file under a root by relative path: a file by the SHA-256 of its bytes and
// its size, a folder by "<folder>". Hidden files count, so a temporary file left behind shows.
using DiskHashes = std::map<std::string, std::string>;

DiskHashes hashTree(const std::string& root);
std::string hashOf(const std::string& bytes);

// What a save of the track folder oldName (a folder directly under the root) may leave behind
// when it renames it to newName: every file of `before` present once, with the same bytes,
// under its old or its new name in the old or the new folder, and nothing else; except that
// the description file (its relative path in `before`) may instead hold exactly `written`.
::testing::AssertionResult noByteLost(const DiskHashes& before, const DiskHashes& after,
                                      const std::string& oldName, const std::string& newName,
                                      const std::string& descriptionFile,
                                      const std::string& written);

} // namespace trackloom::reliability
