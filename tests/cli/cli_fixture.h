// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_process.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace trackloom::testing {

// What every saved description file starts with.
inline const std::string layoutHeader = ";----------------------------\r\n"
                                        "; Dustwing .INF file structure\r\n"
                                        ";----------------------------\r\n"
                                        "\r\n";

// A temporary folder of tracks for the real program to work on.
class CliTest : public ::testing::Test {
  protected:
    // The full path of a name inside the temporary folder.
    std::string at(const std::string& relative) const { return tree_.path() + relative; }

    // A track folder holding a description file with these bytes, named after the folder
    // unless another name is given; returns the folder's path.
    std::string makeTrack(const std::string& name, const std::string& inf,
                          const std::string& infName = {});
    // A copy of one of the sample tracks; returns the folder's path.
    std::string copySample(const std::string& name);
    std::map<std::string, std::string> snapshot() const { return snapshotTree(tree_.path()); }

    // Runs the program with the arguments in the same order.
    static CliRun run(const std::vector<std::string>& arguments,
                      const CliConditions& conditions = {}) {
        return runCli(arguments, conditions);
    }

  private:
    TempTree tree_;
};

} // namespace trackloom::testing
