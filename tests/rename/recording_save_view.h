#pragma once

#include "save_view.h"

#include <string>
#include <vector>

namespace trackloom::testing {

// Records every call a save makes of the window, in order, and keeps the selected folder as the
// browser would.
class RecordingSaveView : public SaveView {
  public:
    explicit RecordingSaveView(std::string selected) : selected_(std::move(selected)) {}

    const std::vector<std::string>& calls() const { return calls_; }
    void forgetCalls() { calls_.clear(); }

    std::string selectedTrackFolder() override {
        calls_.push_back("read selected");
        return selected_;
    }
    void fillFields() override { calls_.push_back("fillFields"); }
    void refreshBrowser() override { calls_.push_back("refresh"); }
    void setBrowserPath(const std::string& path) override { calls_.push_back("path " + path); }
    void setSelectedTrackFolder(const std::string& path) override {
        selected_ = path;
        calls_.push_back("selected " + path);
    }
    void setFolderText(const std::string& name) override { calls_.push_back("folder box " + name); }
    void showReport(const std::string& text) override { calls_.push_back("report " + text); }
    void showRefusal(const std::string& text) override { calls_.push_back("refusal " + text); }
    void showFailure(const std::string& text) override { calls_.push_back("failure " + text); }

  private:
    std::string selected_;
    std::vector<std::string> calls_;
};

} // namespace trackloom::testing
