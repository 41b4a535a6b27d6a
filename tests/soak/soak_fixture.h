// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "attribute_page_fixture.h"
#include "disk_model.h"
#include "inf_entry.h"
#include "settings_store.h"

#include <QTemporaryDir>
#include <map>
#include <optional>
#include <vector>

namespace trackloom {

// The real window over a copy of the sample tracks, with the real file system and settings
// store and scripted dialogs, which a long run of user steps drives. It knows what every step
// must leave behind: the list equal to the table, the disk equal to the saves, and a track read
// back exactly as it was saved.
class SoakTest : public AttributePageTest {
  protected:
    void SetUp() override;

  public:
    frmMain& mainWindow() { return *window; }
    const WindowControls& controls() const { return ui; }
    TrackState& trackState() { return state; }
    ScriptedDialogs& scriptedDialogs() { return dialogs; }
    DiskModel& disk() { return *disk_; }
    QString tracksFolder() const { return root.path(); }
    // Whether the window has a track loaded: its editing is on.
    bool trackLoaded() const { return ui.cmdSave->isEnabled(); }

    // The Exit button or the close box.
    void pressExit(bool byCloseBox);
    // After the window closed: a new run of the program on a fresh state, which must open on
    // the folder shown at the exit and read that folder's track.
    ::testing::AssertionResult startAgain();

    // After any step: no pop-up or dialog left open, no critical message, and the list shows
    // the table row for row (or nothing while no track is loaded).
    ::testing::AssertionResult windowIsConsistent();
    // After a track was read: the pages are on exactly when the folder has a description
    // file, and the table equals the one read before from the same bytes, or the one that
    // was saved as those bytes.
    ::testing::AssertionResult loadedTableMatches();
    // The messages shown so far were expected, whatever their icon.
    void acceptMessagesSoFar() { messagesSeen_ = dialogs.messages.size(); }
    // After the pages were filled: each control shows what the table holds for it, or, with no
    // track loaded, every control is empty. The Folder box shows the folder's name, or
    // `folderBox` when given (a fill that is no read keeps a name typed there).
    ::testing::AssertionResult
    pagesShowTheTable(const std::optional<QString>& folderBox = std::nullopt) const;
    // A save wrote these bytes from this table.
    void rememberSavedTable(const QByteArray& written, const EntryTable& table);

    // The folder of the track being edited, relative to the folder of tracks.
    QString selectedTrack() const;

  private:
    void startProgram();
    static QString rememberedFolder();

    QTemporaryDir config_;
    QtSettingsStore realSettings_;
    std::optional<DiskModel> disk_;
    std::map<QByteArray, EntryTable> tables_;
    std::size_t messagesSeen_ = 0;
};

} // namespace trackloom
