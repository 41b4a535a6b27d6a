#pragma once

#include "save_view.h"

namespace trackloom {

class frmMain;

// The window as a save sees it: the browser's selection and path, the pages' fill, the Folder
// box and the message boxes. Texts cross here between path bytes and the window's text.
class WindowSaveView : public SaveView {
  public:
    explicit WindowSaveView(frmMain& window) : window_(window) {}

    std::string selectedTrackFolder() override;
    void fillFields() override;
    void refreshBrowser() override;
    void setBrowserPath(const std::string& path) override;
    void setSelectedTrackFolder(const std::string& path) override;
    void setFolderText(const std::string& name) override;
    void showReport(const std::string& text) override;
    void showRefusal(const std::string& text) override;
    void showFailure(const std::string& text) override;

  private:
    frmMain& window_;
};

// The click of "Save and Rename": saves the loaded track under the name in the Folder box.
void cmdSaveClick(frmMain& window);

// Wires the "Save and Rename" button and its Ctrl+S shortcut to cmdSaveClick.
void connectSave(frmMain& window);

} // namespace trackloom
