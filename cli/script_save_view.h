// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "save_view.h"

#include <string>

namespace trackloom::cli {

// Save and Rename without a window: there is nothing to fill or point; the command prints the
// save's report itself.
class ScriptSaveView : public SaveView {
  public:
    explicit ScriptSaveView(std::string trackFolder) : trackFolder_(std::move(trackFolder)) {}

    std::string selectedTrackFolder() override { return trackFolder_; }
    void fillFields() override {}
    void refreshBrowser() override {}
    void setBrowserPath(const std::string&) override {}
    void setSelectedTrackFolder(const std::string& path) override { trackFolder_ = path; }
    void setFolderText(const std::string&) override {}

  private:
    std::string trackFolder_;
};

} // namespace trackloom::cli
