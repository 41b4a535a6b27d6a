#pragma once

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
    void loadTrack(const QString& folder);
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

    // Save and Rename: saves the loaded track under the name in the Folder box.
    SaveOutcome cmdSaveClick();
    void showSaveReport(const SaveReport& report);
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
