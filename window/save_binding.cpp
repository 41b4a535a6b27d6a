#include "save_binding.h"

#include "dialogs.h"
#include "folder_box.h"
#include "frm_main.h"
#include "path_text.h"
#include "paths.h"
#include "save_track.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace trackloom {

namespace {

// Reports and the Folder box show names as the browser does.
QString shownText(const std::string& bytes) {
    return shownPath(pathFromBytes(bytes));
}

} // namespace

std::string WindowSaveView::selectedTrackFolder() {
    return pathToBytes(window_.fbMain->selectedItem);
}

void WindowSaveView::fillFields() {
    window_.fillFields();
}

void WindowSaveView::refreshBrowser() {
    window_.fbMain->Refresh();
}

void WindowSaveView::setBrowserPath(const std::string& path) {
    window_.fbMain->setPath(pathFromBytes(path));
}

void WindowSaveView::setSelectedTrackFolder(const std::string& path) {
    window_.fbMain->selectedItem = pathFromBytes(path);
}

void WindowSaveView::setFolderText(const std::string& name) {
    window_.txtFolder->setText(shownText(name));
}

// The texts keep their lone carriage returns as line breaks; the message box shows them as such.
void WindowSaveView::showReport(const std::string& text) {
    window_.dialogs().message(&window_, shownText(text), Dialogs::Icon::Information);
}

void WindowSaveView::showRefusal(const std::string& text) {
    window_.dialogs().message(&window_, shownText(text), Dialogs::Icon::Exclamation);
}

void WindowSaveView::showFailure(const std::string& text) {
    window_.dialogs().message(&window_, shownText(text), Dialogs::Icon::Critical);
}

void cmdSaveClick(frmMain& window) {
    const std::string folder = pathToBytes(window.fbMain->selectedItem);
    const std::string parent = parentPath(folder);
    const std::string newName =
        typedNameBytes(window.txtFolder->text(), pathFromBytes(folderName(folder)));
    WindowSaveView view(window);
    saveTrack(window.state(), window.fileSystem(), view, parent, newName);
}

void connectSave(frmMain& window) {
    QObject::connect(window.cmdSave, &QPushButton::clicked, &window,
                     [&window] { cmdSaveClick(window); });
    // A disabled button ignores click(), so the shortcut saves only while a track is loaded.
    auto* shortcut = new QShortcut(QKeySequence::Save, &window);
    QObject::connect(shortcut, &QShortcut::activated, window.cmdSave, &QPushButton::click);
}

} // namespace trackloom
