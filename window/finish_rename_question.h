// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace trackloom {

// The question the window asks about a track folder whose files carry another track's name:
// it names the folder, the other name and the files (a few of them, and how many more), and
// asks whether to rename them after the folder.
QString finishRenameQuestion(const std::string& folderName, const std::string& anotherName,
                             const std::vector<std::string>& files);

} // namespace trackloom
