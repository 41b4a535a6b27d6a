// SPDX-License-Identifier: GPL-3.0-or-later
#include "reliability_window.h"

#include "folder_box.h"
#include "folder_paths.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace trackloom::reliability {

// Uses a hand layout with a leading comment and single tabs, so a save changes the bytes and shows
// up in the disk hashes.
const QByteArray harbourLines = "; the docks at night\r\n"
                                "NAME\t'Harbour Lights by Mira'\r\n"
                                "FARCLIP 6500 ; far\r\n"
                                "WORLDRGBPER\t35\r\n";

// The exact bytes the tests expect a save of harbourLines to produce: a fixed header, then each
// entry re-padded with tabs.
std::string harbourWritten() {
    return ";----------------------------\r\n"
           "; Dustwing .INF file structure\r\n"
           ";----------------------------\r\n"
           "\r\n"
           "NAME\t\t'Harbour Lights by Mira'\r\n"
           "FARCLIP\t\t6500\t\t\t\t; far\r\n"
           "WORLDRGBPER\t35\r\n";
}

// The window shares the fixture's state, file system, dialogs and settings, so tests can inject
// faults and read its messages. Waiting for exposure lets the QTest clicks reach it.
void ReliabilityWindow::SetUp() {
    ASSERT_TRUE(root.isValid());
    window = std::make_unique<frmMain>(state, fileSystem, dialogs, settings);
    ui = WindowControls(*window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

// An ASSERT in a void helper returns only from this helper. The test goes on, but the failure is
// recorded.
void ReliabilityWindow::writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString ReliabilityWindow::makeTrack(const QString& name, const QString& infName,
                                     const QByteArray& inf) {
    const QString folder = root.filePath(name);
    // EXPECT is used rather than ASSERT because this function returns a value; the folder path is
    // returned even when mkpath failed.
    EXPECT_TRUE(QDir().mkpath(folder));
    writeFile(folder + QLatin1Char('/') + infName, inf);
    return folder;
}

// Sets the folder box's path and selection before loading, so expectUsableAfterwards can pick the
// same folder again through selectedItem.
void ReliabilityWindow::pick(const QString& folder) {
    ui.fbMain->setPath(parentFolder(folder));
    ui.fbMain->selectedItem = folder;
    window->loadTrack(folder);
}

// Select-all then Delete empties the box through real key events, so the window sees the edits a
// user would make.
void ReliabilityWindow::typeFolderName(const QString& name) {
    QLineEdit* box = ui.txtFolder;
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, name);
    ASSERT_EQ(box->text(), name);
}

// A disabled button would ignore the click without a sign, so the button is checked first.
void ReliabilityWindow::clickSave() {
    ASSERT_TRUE(ui.cmdSave->isEnabled());
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
}

ScriptedDialogs::Message ReliabilityWindow::onlyMessage() {
    EXPECT_EQ(dialogs.messages.size(), 1U);
    // When no message came, the size check has already failed, and an empty Information message is
    // returned. Clearing the list lets the next check start fresh.
    if (dialogs.messages.empty()) {
        return {QString(), Dialogs::Icon::Information};
    }
    ScriptedDialogs::Message last = dialogs.messages.back();
    dialogs.messages.clear();
    return last;
}

void ReliabilityWindow::expectUsableAfterwards() {
    // Stops injected faults before checking that the same track loads and saves again.
    fileSystem.restart(0);
    dialogs.messages.clear();
    const QString folder = ui.fbMain->selectedItem;
    pick(folder);
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Harbour Lights"));
    clickSave();
    const auto report = onlyMessage();
    EXPECT_EQ(report.icon, Dialogs::Icon::Information) << report.text.toStdString();
    EXPECT_TRUE(report.text.startsWith(QStringLiteral("Saved ") + folder + QLatin1Char('/')))
        << report.text.toStdString();
    // Example: for "Saved /tmp/x/Harbour/Harbour.INF", mid(6) starts just past "Saved ". The named
    // file must then hold harbourWritten().
    const QString savedFile = report.text.mid(6);
    QFile saved(savedFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << savedFile.toStdString();
    EXPECT_EQ(saved.readAll().toStdString(), harbourWritten());
}

// The selected folder must now load nothing and show no message, while a new track Quarry with the
// same bytes still loads and saves.
void ReliabilityWindow::expectOtherTracksUsableAfterwards() {
    fileSystem.restart(0);
    dialogs.messages.clear();
    pick(ui.fbMain->selectedItem);
    EXPECT_FALSE(ui.cmdSave->isEnabled());
    EXPECT_TRUE(ui.txtName->text().isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
    pick(makeTrack(QStringLiteral("Quarry"), QStringLiteral("Quarry.inf"), harbourLines));
    expectUsableAfterwards();
}

void HarbourWindow::SetUp() {
    ReliabilityWindow::SetUp();
    trackFolder = makeTrack(QStringLiteral("Harbour"), QStringLiteral("Harbour.INF"), harbourLines);
    // readme.txt does not start with the track's name, unlike the other files listed here.
    for (const char* file : {"Harbour.cam", "Harbour.ca-", "Harboura.bmp", "Harbourz.bmq",
                             "Harbour.fan", "readme.txt"}) {
        writeFile(trackFolder + QLatin1Char('/') + QLatin1String(file),
                  QByteArray("bytes of ") + file);
    }
    pick(trackFolder);
    ASSERT_TRUE(ui.cmdSave->isEnabled());
    ASSERT_EQ(ui.txtName->text(), QStringLiteral("Harbour Lights"));
    // Clears the steps taken by the load above, so each test counts from its own first step.
    fileSystem.restart(0);
}

} // namespace trackloom::reliability
