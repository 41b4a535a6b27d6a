// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace trackloom {

// What a save needs of the window. Every text is a path or name in the file system's own bytes;
// the window converts them for display.
class SaveView {
  public:
    virtual ~SaveView() = default;

    // The full path of the track folder the browser has selected.
    virtual std::string selectedTrackFolder() = 0;
    // Fills the pages from the table again, with their change handlers quiet.
    virtual void fillFields() = 0;
    // The browser reads its drives and folders again.
    virtual void refreshBrowser() = 0;
    virtual void setBrowserPath(const std::string& path) = 0;
    // Makes the path the selected track folder without reading the track again.
    virtual void setSelectedTrackFolder(const std::string& path) = 0;
    virtual void setFolderText(const std::string& name) = 0;
};

} // namespace trackloom
