// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_main.h"

#include "accessible_roles.h"
#include "attribute_list_keys.h"
#include "attribute_list_model.h"
#include "attribute_list_mouse.h"
#include "attribute_menu.h"
#include "dialogs.h"
#include "folder_box.h"
#include "path_text.h"
#include "paths.h"
#include "remembered_folder.h"
#include "save_track.h"
#include "settings_store.h"
#include "table_history.h"
#include "track_state.h"
#include "undo_keys.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

// The icon is compiled into the static library, whose resources are only linked in when
// something asks for them by name.
static void initialiseWindowResources() {
    Q_INIT_RESOURCE(window);
}

namespace trackloom {

namespace {

const QString aboutText = QStringLiteral("Trackloom Workbench\r\n"
                                         "by the Trackloom developers\r\n"
                                         "trackloom@example.org\r\n"
                                         "\r\n"
                                         "Version 1.0, Compiled June 26, 2000");

} // namespace

frmMain::frmMain(TrackState& state, FileSystem& fileSystem, Dialogs& dialogs,
                 SettingsStore& settings, QWidget* parent)
    : QWidget(parent), state_(state), fileSystem_(fileSystem), dialogs_(dialogs),
      settings_(settings) {
    initialiseWindowResources();
    installAccessibleRoles();
    buildWindow();
    setWindowIcon(QIcon(QStringLiteral(":/trackloom/trackloom.png")));
    state_.setAttributeList(attributeRows);
    history_ = new TableHistory(
        state_, [this](TableHistory::Shown shown) { showTable(shown); }, this);
    fieldBindings = new FieldBindings(state_, *history_, dialogs_, fields, *this);
    ctxListView =
        new AttributeMenu(state_, *history_, dialogs_, *listviewAttr, *attributeRows, *this);
    new AttributeListMouse(*listviewAttr, *ctxListView);
    new AttributeListKeys(*listviewAttr, *ctxListView);
    connectSave();
    connectDiskWatch();
    addUndoKeys(*this, history_->stack(),
                {fields.txtName, fields.txtAuthor, fields.editNumeric[0], fields.editNumeric[1]},
                *fields.txtFolder);
    listviewAttr->setToolTip(
        tr("Menu key or Shift+F10: the menu. Return: Edit Value. F2: Edit Label. Insert: New "
           "Label. Delete: Delete Label. Ctrl+Z: Undo. Ctrl+Shift+Z or Ctrl+Y: Redo."));
    // The keyboard starts where the user picks a track; on the drive chooser, Down would switch
    // drives.
    fbMain->objDir->setFocus();

    connect(optFramesGroup, &QButtonGroup::idClicked, this, &frmMain::selFrame);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmMain::fillFields);
    connect(cmdAbout, &QPushButton::clicked, this, &frmMain::showAbout);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(fbMain, &folderBox::pathChange, this, &frmMain::folderPicked);
}

frmMain::~frmMain() {
    state_.setAttributeList(nullptr);
}

void frmMain::loadStep(const QString& startFolder) {
    const QString folder =
        startFolder.isEmpty() ? settings_.read(rememberedSection, rememberedKey) : startFolder;
    if (!folder.isEmpty()) {
        fbMain->setPath(folder);
    }
    const QString shown = fbMain->Path();
    fbMain->selectedItem = shown;
    const TrackRead read = loadTrack(shown);
    // A folder given to open is picked by the user, and asked about once the window is up; the
    // folder remembered from the last close was asked about when it was picked.
    if (!startFolder.isEmpty() && read.anotherName) {
        QTimer::singleShot(0, this, [this, shown, read] {
            if (loadedFolder_ == shown) {
                offerToFinishRename(shown, read);
            }
        });
    }
}

TrackRead frmMain::loadTrack(const QString& folder) {
    reading_ = true;
    const TrackRead read = trackloom::loadTrack(state_, fileSystem_, *this, pathToBytes(folder));
    reading_ = false;
    loadedFolder_ = folder;
    rememberDisk(seenByRead(fileSystem_, pathToBytes(folder), read));
    listFolderAtLoad_ = fbMain->Path();
    history_->restart();
    return read;
}

bool frmMain::highlightInList(const QString& folder) {
    const QList<QListWidgetItem*> shown = fbMain->objDir->findItems(folder, Qt::MatchExactly);
    if (shown.isEmpty()) {
        return false;
    }
    const QSignalBlocker quiet(fbMain->objDir);
    fbMain->objDir->setCurrentItem(shown.first());
    return true;
}

void frmMain::folderPicked() {
    const QString picked = fbMain->selectedItem;
    const QString loaded = loadedFolder_;
    const QString listFolder = fbMain->Path();
    fbMain->selectedItem = loaded;
    const Settled settled = settleEdits();
    if (settled == Settled::Cancelled) {
        // The list shows the loaded track's folder again, which stays the one edited; a drive
        // chooser moved the list away from it, so the list goes back where it was.
        if (!highlightInList(loaded)) {
            fbMain->setPath(listFolderAtLoad_);
            highlightInList(loaded);
        }
        return;
    }
    // A save may have renamed the loaded folder; picking it means the track under its name now.
    const QString folder = picked == loaded ? fbMain->selectedItem : picked;
    fbMain->selectedItem = folder;
    if (settled == Settled::Saved && folder == picked) {
        // The save pointed the browser at the saved track; the user's pick is elsewhere.
        fbMain->setPath(listFolder);
        highlightInList(folder);
    }
    // Asked on a pick only: a read again of the same folder, after a change on disk, leaves the
    // answer the user gave.
    if (const TrackRead read = loadTrack(folder); read.anotherName) {
        offerToFinishRename(folder, read);
    }
}

std::optional<std::string> frmMain::typedFolderName() const {
    const std::string folder = pathToBytes(fbMain->selectedItem);
    const std::string name = folderName(folder);
    const std::string typed = typedNameBytes(fields.txtFolder->text(), pathFromBytes(name));
    return typed == name ? std::nullopt : std::optional<std::string>(typed);
}

frmMain::Settled frmMain::settleEdits() {
    if (!cmdSave->isEnabled()) {
        return Settled::Unchanged;
    }
    const auto newName = typedFolderName();
    if (!newName && !history_->tableEdited()) {
        return Settled::Unchanged;
    }
    const QString file =
        shownNameText(folderName(pathToBytes(fbMain->selectedItem))) + QStringLiteral(".inf");
    QString question = tr("Save the changes to %1 before closing it?").arg(file);
    if (newName) {
        question += tr("\n\nSave will also rename the track to %1.").arg(fields.txtFolder->text());
    }
    switch (dialogs_.askToSave(this, question)) {
    case Dialogs::SaveAnswer::Save:
        switch (cmdSaveClick()) {
        case SaveResult::Saved:
            return Settled::Saved;
        case SaveResult::Reloaded:
            return Settled::Discarded;
        case SaveResult::NotSaved:
            return Settled::Cancelled;
        }
        return Settled::Cancelled;
    case Dialogs::SaveAnswer::Discard:
        return Settled::Discarded;
    case Dialogs::SaveAnswer::Cancel:
        return Settled::Cancelled;
    }
    return Settled::Cancelled;
}

void frmMain::selFrame(int index) {
    const auto at = static_cast<std::size_t>(index);
    pages->setCurrentWidget(frames[at]);
    optFrames[at]->setChecked(true);
    // In an exclusive group Tab stops only on the button that last had the focus; a page
    // chosen without focusing its button (a click from code, a shortcut) makes its button
    // that stop, so Tab never lands on a page that is not shown.
    for (std::size_t i = 0; i < pageCount; ++i) {
        optFrames[i]->setFocusPolicy(i == at ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void frmMain::enableEditing(bool enabled) {
    for (std::size_t i = 0; i < pageCount; ++i) {
        frames[i]->setEnabled(enabled);
        optFrames[i]->setEnabled(enabled);
    }
    cmdSave->setEnabled(enabled);
    cmdUpdate->setEnabled(enabled);
}

void frmMain::fillFields() {
    state_.loading = true;
    // A name typed in the Folder box is no part of the table: only a read replaces it.
    fieldBindings->fill(reading_ ? shownNameText(folderName(pathToBytes(fbMain->selectedItem)))
                                 : fields.txtFolder->text());
    attributeRows->refill(state_.infEntries);
    // The view keeps its scroll position through a reset; a new list starts at its first row.
    listviewAttr->scrollToTop();
    state_.loading = false;
}

// After an undo or redo. The list keeps its place and the row selected, where it still has one.
void frmMain::showTable(TableHistory::Shown shown) {
    state_.loading = true;
    if (shown == TableHistory::Shown::PagesAndList) {
        fieldBindings->fill(fields.txtFolder->text());
    }
    const QModelIndexList selected = listviewAttr->selectionModel()->selectedRows();
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    attributeRows->refill(state_.infEntries);
    if (row >= 0 && attributeRows->rowCount() > 0) {
        const QModelIndex same = attributeRows->index(std::min(row, attributeRows->rowCount() - 1),
                                                      AttributeListModel::LabelColumn);
        listviewAttr->selectionModel()->setCurrentIndex(same, QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows);
    }
    state_.loading = false;
}

void frmMain::clearFields() {
    state_.loading = true;
    fieldBindings->clear();
    attributeRows->clearRows();
    state_.loading = false;
}

void frmMain::readFailed(const TrackRead& read) {
    const QString file = shownNameText(read.infPath);
    const QString text =
        read.outcome == ReadOutcome::NotEditableText
            ? tr("The description file '%1' is UTF-16 text, which Trackloom cannot edit: it "
                 "edits text of one byte a character (Windows-1252).\n\nThe file was left as it "
                 "is.")
                  .arg(file)
            : tr("The description file '%1' cannot be read.\n\n%2")
                  .arg(file, QString::fromLocal8Bit(read.reason));
    dialogs_.message(this, text, Dialogs::Icon::Critical);
}

std::string frmMain::selectedTrackFolder() {
    return pathToBytes(fbMain->selectedItem);
}

void frmMain::refreshBrowser() {
    fbMain->Refresh();
}

void frmMain::setBrowserPath(const std::string& path) {
    fbMain->setPath(pathFromBytes(path));
}

void frmMain::setSelectedTrackFolder(const std::string& path) {
    fbMain->selectedItem = pathFromBytes(path);
    loadedFolder_ = fbMain->selectedItem;
}

void frmMain::setFolderText(const std::string& name) {
    fields.txtFolder->setText(shownNameText(name));
}

void frmMain::showSaveReport(const SaveReport& report) {
    const Dialogs::Icon icon = report.outcome == SaveOutcome::Refused ? Dialogs::Icon::Exclamation
                               : report.complete()                    ? Dialogs::Icon::Information
                                                                      : Dialogs::Icon::Critical;
    showReport(saveMessage(report), icon);
}

// The lines are joined by lone carriage returns, which the message box shows as line breaks.
void frmMain::showReport(const SaveMessage& message, Dialogs::Icon icon) {
    QStringList lines;
    for (const auto* part : {&message.done, &message.problems}) {
        for (const std::string& line : *part) {
            lines.append(shownNameText(line));
        }
    }
    dialogs_.message(this, lines.join(QLatin1Char('\r')), icon);
}

void frmMain::connectSave() {
    connect(cmdSave, &QPushButton::clicked, this, &frmMain::cmdSaveClick);
    // A disabled button ignores click(), so the shortcut saves only while a track is loaded.
    auto* shortcut = new QShortcut(QKeySequence::Save, this);
    connect(shortcut, &QShortcut::activated, cmdSave, &QPushButton::click);
    cmdSave->setToolTip(
        tr("%1 (%2)").arg(cmdSave->text(), shortcut->key().toString(QKeySequence::NativeText)));
}

void frmMain::showAbout() {
    dialogs_.message(this, aboutText, Dialogs::Icon::Information);
}

void frmMain::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !captionsFitted_) {
        captionsFitted_ = true;
        fitFontToCaptions();
    }
    QWidget::showEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (settleEdits() == Settled::Cancelled) {
        event->ignore();
        return;
    }
    settings_.write(rememberedSection, rememberedKey, fbMain->Path());
    // The window closes all the same: a folder not remembered costs the user one pick.
    if (const auto failure = settings_.lastWriteFailure()) {
        dialogs_.message(
            this,
            tr("The folder shown could not be remembered for the next start.\r%1").arg(*failure),
            Dialogs::Icon::Critical);
    }
    event->accept();
}

} // namespace trackloom
