// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

namespace trackloom::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempTree {
  public:
    TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    ~TempTree();

    // Ends in a separator, as a parent path does.
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);
void makeFolder(const std::string& path);

// Every file and folder under root, hidden ones included: relative path to content, folders
// with a trailing separator and empty content.
std::map<std::string, std::string> snapshotTree(const std::string& root);

} // namespace trackloom::testing
