// SPDX-License-Identifier: GPL-3.0-or-later
#include "temp_tree.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace trackloom::testing {

// mkdtemp replaces the trailing XXXXXX of the pattern in place, so after it succeeds the pattern
// string names the folder it created; a failure throws, so a constructed TempTree always owns a
// real folder.
TempTree::TempTree() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "trackloom-ren-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    // The trailing separator lets callers append a child name directly, as in path() + "x.inf".
    path_ = pattern + "/";
}

TempTree::~TempTree() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The stream is tested after writing, so a failure to open and a failed write both throw.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void makeFolder(const std::string& path) {
    std::filesystem::create_directories(path);
}

std::map<std::string, std::string> snapshotTree(const std::string& root) {
    std::map<std::string, std::string> tree;
    // For a folder "a" holding "x", the keys are "a/" with empty content and "a/x" with the bytes
    // of x.
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        const std::string relative = std::filesystem::relative(item.path(), root).string();
        if (item.is_directory()) {
            tree[relative + "/"] = "";
        } else {
            tree[relative] = readBytes(item.path().string());
        }
    }
    return tree;
}

} // namespace trackloom::testing
