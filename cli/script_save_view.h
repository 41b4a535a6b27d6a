#pragma once

#include "save_view.h"

#include <string>

namespace trackloom::cli {

// Save and Rename without a window: there is nothing to fill or point, and the one message the
// save ends with is kept for the command to print.
class ScriptSaveView : public SaveView {
  public:
    explicit ScriptSaveView(std::string trackFolder) : trackFolder_(std::move(trackFolder)) {}

    // The report, the refusal or the failure, its lines joined by carriage returns.
    const std::string& message() const { return message_; }

    std::string selectedTrackFolder() override { return trackFolder_; }
    void fillFields() override {}
    void refreshBrowser() override {}
    void setBrowserPath(const std::string&) override {}
    void setSelectedTrackFolder(const std::string& path) override { trackFolder_ = path; }
    void setFolderText(const std::string&) override {}
    void showReport(const std::string& text) override { message_ = text; }
    void showRefusal(const std::string& text) override { message_ = text; }
    void showFailure(const std::string& text) override { message_ = text; }

  private:
    std::string trackFolder_;
    std::string message_;
};

} // namespace trackloom::cli
