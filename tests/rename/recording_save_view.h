// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "save_report.h"
#include "save_track.h"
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
    // The message box a window makes of the report: its kind, then its lines joined by CR.
    void showReport(const SaveReport& report) {
        const SaveMessage message = saveMessage(report);
        std::string text;
        for (const auto* part : {&message.done, &message.problems}) {
            for (const std::string& line : *part) {
                text += (text.empty() ? "" : "\r") + line;
            }
        }
        const char* kind = report.outcome == SaveOutcome::Refused ? "refusal "
                           : report.complete()                    ? "report "
                                                                  : "failure ";
        calls_.push_back(kind + text);
    }

  private:
    std::string selected_;
    std::vector<std::string> calls_;
};

// Saves as the window does, the report shown last.
inline SaveOutcome saveShown(const TrackState& state, FileSystem& fs, RecordingSaveView& view,
                             const std::string& parentPath, const std::string& newName) {
    const SaveReport report = saveTrack(state, fs, view, parentPath, newName);
    view.showReport(report);
    return report.outcome;
}

} // namespace trackloom::testing
