// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing on disk is overwritten behind the user's back: a save looks, under the track's lock,
// whether another program changed the description file since the window read it, and the window
// follows such changes while it is idle.
#include "folder_box.h"
#include "folder_watch.h"
#include "frm_main.h"
#include "path_text.h"
#include "paths.h"
#include "track_lock.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace trackloom {

namespace {

// A notice that comes while another box is open waits this long before it is looked at again.
constexpr int retryWhileModalMilliseconds = 500;

// Sets a flag for as long as it lives.
class FlagOn {
  public:
    explicit FlagOn(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    FlagOn(const FlagOn&) = delete;
    FlagOn& operator=(const FlagOn&) = delete;
    ~FlagOn() { flag_ = before_; }

  private:
    bool& flag_;
    bool before_;
};

} // namespace

void frmMain::connectDiskWatch() {
    trackWatch_ = new FolderWatch(this);
    connect(trackWatch_, &FolderWatch::changed, this, &frmMain::diskChanged);
    auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refresh, &QShortcut::activated, fbMain, &folderBox::Refresh);
}

void frmMain::rememberDisk(const SeenOnDisk& seen) {
    seenOnDisk_ = seen;
    changeAskedAbout_ = false;
    const std::string folder = pathToBytes(loadedFolder_);
    QStringList watched = {pathFromBytes(parentPath(folder)), loadedFolder_};
    if (!seen.infPath.empty()) {
        watched.append(pathFromBytes(seen.infPath));
    }
    trackWatch_->watch(watched);
}

QString frmMain::changeQuestion(DiskChange change, bool saving) const {
    const std::string folder = pathToBytes(loadedFolder_);
    const QString file =
        shownNameText(seenOnDisk_.infPath.empty() ? infPathOf(folder) : seenOnDisk_.infPath);
    QString text;
    switch (change) {
    case DiskChange::Deleted:
        text = tr("The description file '%1' was deleted by another program after Trackloom read "
                  "it.")
                   .arg(file);
        break;
    case DiskChange::FolderReplaced:
        text = tr("The track folder '%1' was replaced by another program after Trackloom read "
                  "it: it now holds another track.")
                   .arg(shownNameText(folder));
        break;
    default:
        text = tr("The description file '%1' was changed by another program after Trackloom "
                  "read it.")
                   .arg(file);
        break;
    }
    if (saving) {
        return text + tr("\n\nReload reads the track again and drops your edits. Overwrite saves "
                         "your edits over the other program's. Cancel saves nothing.");
    }
    return text + tr("\n\nReload reads the track again and drops your unsaved edits. Cancel keeps "
                     "them; Save and Rename will ask again.");
}

frmMain::LockedSave frmMain::saveUnlessChanged(const std::string& folder,
                                               const std::string& newName,
                                               const SeenOnDisk& expected) {
    // The same lock the command-line tool takes, so that neither replaces what the other wrote.
    const TrackLock lock = TrackLock::acquire(folder);
    LockedSave save;
    if (lock.busy()) {
        save.busy = true;
        return save;
    }
    const DiskChange change = changeSince(fileSystem_, folder, expected);
    if (change != DiskChange::Unchanged) {
        save.change = change;
        return save;
    }
    save.report = saveTrack(state_, fileSystem_, *this, parentPath(folder), newName);
    if (save.report->outcome == SaveOutcome::Saved) {
        // Still under the lock: what is there now is what this save wrote.
        rememberDisk(lookOnDisk(fileSystem_, pathToBytes(loadedFolder_)));
        history_->markSaved();
    }
    return save;
}

frmMain::SaveResult frmMain::cmdSaveClick() {
    const FlagOn busy(busyWithDisk_);
    const std::string folder = pathToBytes(fbMain->selectedItem);
    const std::string newName =
        typedNameBytes(fields.txtFolder->text(), pathFromBytes(folderName(folder)));
    SeenOnDisk expected = seenOnDisk_;
    for (;;) {
        const LockedSave save = saveUnlessChanged(folder, newName, expected);
        if (save.busy) {
            dialogs_.message(this,
                             shownNameText("Could not save " + infPathOf(folder)) +
                                 QLatin1Char('\r') + QString::fromStdString(busyTrackReason()),
                             Dialogs::Icon::Critical);
            return SaveResult::NotSaved;
        }
        if (save.report) {
            showSaveReport(*save.report);
            if (diskNoticeWaiting_) {
                QTimer::singleShot(0, this, &frmMain::diskChanged);
            }
            return save.report->outcome == SaveOutcome::Saved ? SaveResult::Saved
                                                              : SaveResult::NotSaved;
        }
        if (*save.change == DiskChange::FolderGone) {
            trackFolderGone();
            return SaveResult::NotSaved;
        }
        // What the user is asked about is what is on disk now: a change made while the question
        // is open is asked about again.
        const SeenOnDisk onDisk = lookOnDisk(fileSystem_, folder);
        switch (dialogs_.askAboutChange(this, changeQuestion(*save.change, true), true)) {
        case Dialogs::ChangeAnswer::Reload:
            loadTrack(loadedFolder_);
            return SaveResult::Reloaded;
        case Dialogs::ChangeAnswer::Overwrite:
            expected = onDisk;
            break;
        case Dialogs::ChangeAnswer::Cancel:
            return SaveResult::NotSaved;
        }
    }
}

void frmMain::trackFolderGone() {
    // Said once: the window shows no track afterwards, and a folder made again under the name is
    // read as a new track.
    if (!seenOnDisk_.folder) {
        return;
    }
    const bool trackShown = cmdSave->isEnabled();
    clearFields();
    enableEditing(false);
    rememberDisk(SeenOnDisk{});
    if (trackShown) {
        dialogs_.message(this,
                         tr("The track folder '%1' is gone: another program deleted or renamed "
                            "it.\n\nPick a track folder to go on.")
                             .arg(shownPath(loadedFolder_)),
                         Dialogs::Icon::Critical);
    }
}

void frmMain::diskChanged() {
    if (loadedFolder_.isEmpty()) {
        return;
    }
    // Asking or reading while another box is open would change the track under that box.
    if (busyWithDisk_ || QApplication::activeModalWidget() != nullptr) {
        diskNoticeWaiting_ = true;
        if (!busyWithDisk_) {
            QTimer::singleShot(retryWhileModalMilliseconds, this, &frmMain::diskChanged);
        }
        return;
    }
    diskNoticeWaiting_ = false;
    const DiskChange change = changeSince(fileSystem_, pathToBytes(loadedFolder_), seenOnDisk_);
    if (change == DiskChange::Unchanged) {
        return;
    }
    if (change == DiskChange::FolderGone) {
        trackFolderGone();
        return;
    }
    const bool unsaved =
        cmdSave->isEnabled() && (history_->tableEdited() || typedFolderName().has_value());
    if (!unsaved) {
        loadTrack(loadedFolder_);
        return;
    }
    if (changeAskedAbout_) {
        return;
    }
    changeAskedAbout_ = true;
    const FlagOn busy(busyWithDisk_);
    if (dialogs_.askAboutChange(this, changeQuestion(change, false), false) ==
        Dialogs::ChangeAnswer::Reload) {
        loadTrack(loadedFolder_);
    }
}

} // namespace trackloom
