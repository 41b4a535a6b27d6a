// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs.h"
#include "disk_change.h"
#include "field_bindings.h"
#include "page_controls.h"
#include "save_track.h"
#include "save_view.h"
#include "table_history.h"
#include "track_reader.h"

#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTreeView;

namespace trackloom {

class AttributeListModel;
class AttributeListMouse;
class AttributeMenu;
class Dialogs;
class FileSystem;
class FolderWatch;
class SettingsStore;
class TrackState;
class folderBox;

// The program's only window: the folder browser on the left, the four pages of the track's
// settings on the right, and the buttons along the bottom. It is the view both the reader and a
// save see. Its controls are its own; tests find them by their object names.
class frmMain : public QWidget, public TrackView, public SaveView {
    Q_OBJECT

  public:
    frmMain(TrackState& state, FileSystem& fileSystem, Dialogs& dialogs, SettingsStore& settings,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // Points the browser at the remembered folder, or at `startFolder` when one is given, and
    // reads the track shown there; runs once, before the window is shown.
    void loadStep(const QString& startFolder = {});
    TrackRead loadTrack(const QString& folder);
    void selFrame(int index);

    // The track as the reader sees it.
    void enableEditing(bool enabled) override;
    void fillFields() override;
    void clearFields() override;
    void readFailed(const TrackRead& read) override;

    // The window as a save sees it. Texts cross here between path bytes and the window's text.
    std::string selectedTrackFolder() override;
    void refreshBrowser() override;
    void setBrowserPath(const std::string& path) override;
    void setSelectedTrackFolder(const std::string& path) override;
    void setFolderText(const std::string& name) override;

  protected:
    // The unload step: remembers the folder the browser shows.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    int px(int twips) const;
    QRect twipRect(const TwipRect& area) const;
    QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption,
                     const TwipRect& area);
    QLineEdit* addTextBox(QWidget* parent, const QString& name, const TwipRect& area);
    QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                           const TwipRect& area);
    // The controls of the table that sit on this page, in the table's order.
    void addSliders(Page page);
    void addNumberBoxes(Page page);
    void addBracket(QWidget* page, int firstLine, int left, int right, int bottom, int top);
    void addHelpText(QWidget* page, const QString& name, const QString& text, const TwipRect& area);
    bool sizeHelpTexts();
    void fitFontToCaptions();

    void buildWindow();
    void buildNamePage();
    void buildLightPage();
    void buildFogPage();
    void buildAttributesPage();
    void nameControls();

    // How Save and Rename ended: a save that finds the file changed by another program may read
    // it again instead, which drops the edits as a Discard would.
    enum class SaveResult { Saved, Reloaded, NotSaved };
    // Save and Rename: saves the loaded track under the name in the Folder box, unless another
    // program changed it since it was read and the user does not choose to overwrite that.
    SaveResult cmdSaveClick();
    void showSaveReport(const SaveReport& report);
    // The lines of a report in one message box.
    void showReport(const SaveMessage& message, Dialogs::Icon icon);
    // A picked folder whose track files carry another track's name: asks whether to rename them
    // after the folder, and on Yes does so and reads the track again.
    void offerToFinishRename(const QString& folder, const TrackRead& read);
    // What a save under the track's lock did: saved (or failed to), found the track changed on
    // disk and wrote nothing, or found it locked by another writer.
    struct LockedSave {
        std::optional<SaveReport> report;
        std::optional<DiskChange> change;
        bool busy = false;
    };
    // Takes the track's lock and saves when the track on disk is as expected. The lock is let go
    // before anything is shown: a box open while it is held would keep every other writer waiting.
    LockedSave saveUnlessChanged(const std::string& folder, const std::string& newName,
                                 const SeenOnDisk& expected);
    // Follows the disk: the loaded track's watch, and F5, which reads the browser again.
    void connectDiskWatch();
    // What the last read or save saw, so that a look later tells another program's change.
    void rememberDisk(const SeenOnDisk& seen);
    // Another program changed something where the loaded track lies.
    void diskChanged();
    void trackFolderGone();
    QString changeQuestion(DiskChange change, bool saving) const;
    // How the unsaved edits were settled before the window drops the track: there were none,
    // they were saved or discarded, or the user kept them (Cancel, or a save that failed).
    enum class Settled { Unchanged, Saved, Discarded, Cancelled };
    // With unsaved edits, asks whether to save them first.
    Settled settleEdits();
    // The name typed in the Folder box, when it differs from the folder's.
    std::optional<std::string> typedFolderName() const;
    void showTable(TableHistory::Shown shown);
    // Highlights the folder's entry in the browser's list, when it is listed.
    bool highlightInList(const QString& folder);
    void folderPicked();
    void connectSave();
    void showAbout();

    TrackState& state_;
    FileSystem& fileSystem_;
    Dialogs& dialogs_;
    SettingsStore& settings_;
    // Every change of the table, to undo and redo.
    TableHistory* history_ = nullptr;
    // On while a track is read, whose fill shows the folder's own name in the Folder box.
    bool reading_ = false;
    // The folder the browser's list showed when the track was read.
    QString listFolderAtLoad_;
    // The folder whose track the pages show: a pick moves the browser's selection before the
    // window decides whether to read it.
    QString loadedFolder_;
    SeenOnDisk seenOnDisk_;
    // The loaded track's description file, its folder and the folder that holds it.
    FolderWatch* trackWatch_ = nullptr;
    // On while the window saves or asks about a change on disk; a notice of the watch then waits.
    bool busyWithDisk_ = false;
    bool diskNoticeWaiting_ = false;
    // With unsaved edits a change on disk is asked about once, until the next read or save.
    bool changeAskedAbout_ = false;

    folderBox* fbMain = nullptr; // the folder browser
    QLabel* Label3 = nullptr;    // "Select track to edit -", above the browser
    // optFrames(i): the button that brings page i to the front
    std::array<QPushButton*, pageCount> optFrames{};
    QButtonGroup* optFramesGroup = nullptr;      // keeps one page button checked
    QStackedWidget* pages = nullptr;             // holds the pages, one shown at a time
    std::array<QFrame*, pageCount> frames{};     // frames(i): page i
    PageControls fields;                         // the Name, Light and Fog pages' controls
    FieldBindings* fieldBindings = nullptr;      // keeps fields and the table equal
    QTreeView* listviewAttr = nullptr;           // the Attributes page's list
    AttributeListModel* attributeRows = nullptr; // the rows listviewAttr shows
    AttributeMenu* ctxListView = nullptr;        // the list's pop-up menu
    QPushButton* cmdSave = nullptr;              // "Save and Rename"
    QPushButton* cmdUpdate = nullptr;            // "Update from Attributes": fills the pages again
    QPushButton* cmdAbout = nullptr;             // "About"
    QPushButton* cmdExit = nullptr;              // "Exit": closes the window
    bool captionsFitted_ = false;
};

} // namespace trackloom
