// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_rows.h"
#include "inf_entry.h"
#include "window_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <map>
#include <string>

namespace trackloom {
namespace {

// The track as it might be written by hand, with a leading comment, tab separators, a blank line
// and a comment after an entry. Saving must rewrite it in the program's own layout.
const QByteArray harbourLines = "; the docks at night\r\n"
                                "NAME\t'Harbour Lights by Mira'\r\n"
                                "\r\n"
                                "FARCLIP 6500 ; far\r\n"
                                "WORLDRGBPER\t35\r\n"
                                "INSTANCERGBPER\t55\r\n";

// The header each save writes before the entries. The hand-written leading comment and blank line
// do not survive a save.
const QByteArray writtenHeader = ";----------------------------\r\n"
                                 "; Dustwing .INF file structure\r\n"
                                 ";----------------------------\r\n"
                                 "\r\n";

// The same table in the program's own layout: the header, then one line for each entry.
QByteArray harbourWritten(const QByteArray& worldLight = "35",
                          const QByteArray& instanceLight = "55") {
    // The trailing "; far" comment stays on its entry, re-spaced with tabs. The two light values
    // are parameters so tests that change them can build the expected bytes.
    return writtenHeader + "NAME\t\t'Harbour Lights by Mira'\r\n" +
           "FARCLIP\t\t6500\t\t\t\t; far\r\n" + "WORLDRGBPER\t" + worldLight + "\r\n" +
           "INSTANCERGBPER\t" + instanceLight + "\r\n";
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // On failure this returns empty bytes and the test goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // An ASSERT failure in a void helper only leaves the helper, not the calling test. The byte
    // count must match so that a short write fails here.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every folder and file under a root, by relative path, with the bytes of each file.
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const QString& root) {
    Snapshot found;
    // Hidden and system entries are included so any stray file a save leaves behind shows as a
    // difference. Folders are recorded as "<folder>" so that empty folders count too.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        found[relative.toStdString()] =
            it.fileInfo().isDir() ? "<folder>" : bytesOf(path).toStdString();
    }
    return found;
}

class SaveTest : public WindowTest {
  protected:
    // The sample track Harbour with a few of its other files, picked in a browser that shows
    // the folder of tracks.
    void SetUp() override {
        // The base setup runs first so the window, state and temporary root exist before the track
        // is made.
        WindowTest::SetUp();
        trackFolder = makeTrack(QStringLiteral("Harbour"), harbourLines);
        writeFile(trackFolder + QStringLiteral("/Harbour.cam"), "camera");
        writeFile(trackFolder + QStringLiteral("/Harboura.bmp"), "page a");
        writeFile(trackFolder + QStringLiteral("/readme.txt"), "notes");
        // The browser shows the parent of the track, and picking selects the track there; each
        // test relies on Save being enabled.
        ui.fbMain->setPath(root.path());
        pick(trackFolder);
        ASSERT_TRUE(ui.cmdSave->isEnabled());
    }

    // Clears the folder box the way a user would, with select all then Delete, then types the
    // name. It checks the box holds exactly the name, including empty or blank names.
    void typeFolderName(const QString& name) {
        QLineEdit* box = ui.txtFolder;
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, name);
        ASSERT_EQ(box->text(), name);
    }

    void pressCtrlS() {
        // The window is activated and awaited first, because the Ctrl+S shortcut only fires in an
        // active window.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The key goes where a user's would: to the control that has the keyboard.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window.get(), Qt::Key_S,
                        Qt::ControlModifier);
    }

    QString trackFolder;
};

TEST_F(SaveTest, TypedNameRenamesTheTrackAndPointsTheBrowserAtIt) {
    const EntryTable entriesBefore = state.infEntries;
    typeFolderName(QStringLiteral("Bayside"));
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);

    const QString renamed = root.filePath(QStringLiteral("Bayside"));
    EXPECT_FALSE(QFileInfo::exists(trackFolder));
    // Files whose names begin with the old folder name are renamed to match, such as Harboura.bmp
    // becoming Baysidea.bmp, while readme.txt keeps its name.
    const Snapshot expected = {{"Bayside", "<folder>"},
                               {"Bayside/Bayside.inf", harbourWritten().toStdString()},
                               {"Bayside/Bayside.cam", "camera"},
                               {"Bayside/Baysidea.bmp", "page a"},
                               {"Bayside/readme.txt", "notes"}};
    EXPECT_EQ(snapshot(root.path()), expected);

    // After a rename, the browser moves into the renamed folder and selects it.
    EXPECT_EQ(ui.fbMain->Path().toStdString(), (renamed).toStdString());
    EXPECT_EQ(ui.fbMain->selectedItem.toStdString(), (renamed).toStdString());
    EXPECT_EQ(ui.txtFolder->text().toStdString(), (QStringLiteral("Bayside")).toStdString());

    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
    // The message lines are joined with "\r": the save first, then the folder rename, then the
    // file renames.
    EXPECT_EQ(dialogs.messages[0].text.toStdString(), "Saved " + renamed.toStdString() +
                                                          "/Bayside.inf\r"
                                                          "Renamed folder Harbour to Bayside\r"
                                                          "Renamed files under Bayside");

    // The track is not read again: the table is as it was, and the list still shows it.
    EXPECT_EQ(state.infEntries, entriesBefore);
    EXPECT_TRUE(rowsEqualTable());

    // A second save with the box unchanged writes the renamed file and renames nothing.
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
    // With the box now matching the folder, the tree is unchanged and the message reports only the
    // save.
    EXPECT_EQ(snapshot(root.path()), expected);
    ASSERT_EQ(dialogs.messages.size(), 2U);
    EXPECT_EQ(dialogs.messages[1].text.toStdString(),
              "Saved " + renamed.toStdString() + "/Bayside.inf");
}

TEST_F(SaveTest, ANameDifferingOnlyInLetterCaseRenamesTheTrack) {
    typeFolderName(QStringLiteral("HARBOUR"));
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);

    const QString renamed = root.filePath(QStringLiteral("HARBOUR"));
    // The names differ only in letter case, yet every entry is expected in capitals with nothing
    // named Harbour left.
    const Snapshot expected = {{"HARBOUR", "<folder>"},
                               {"HARBOUR/HARBOUR.inf", harbourWritten().toStdString()},
                               {"HARBOUR/HARBOUR.cam", "camera"},
                               {"HARBOUR/HARBOURa.bmp", "page a"},
                               {"HARBOUR/readme.txt", "notes"}};
    EXPECT_EQ(snapshot(root.path()), expected);
    EXPECT_EQ(ui.fbMain->Path().toStdString(), (renamed).toStdString());
    EXPECT_EQ(ui.fbMain->selectedItem.toStdString(), (renamed).toStdString());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
}

TEST_F(SaveTest, UnchangedNameSavesInPlaceAndMovesTheBrowserIntoTheTrack) {
    // The browser starts at the root, showing the track as an entry; saving in place moves it into
    // the track.
    ASSERT_EQ(ui.fbMain->Path(), root.path());
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);

    EXPECT_EQ(bytesOf(trackFolder + QStringLiteral("/Harbour.inf")), harbourWritten());
    const Snapshot expected = {{"Harbour.cam", "camera"},
                               {"Harbour.inf", harbourWritten().toStdString()},
                               {"Harboura.bmp", "page a"},
                               {"readme.txt", "notes"}};
    EXPECT_EQ(snapshot(trackFolder), expected);
    EXPECT_EQ(ui.fbMain->Path().toStdString(), (trackFolder).toStdString());
    EXPECT_EQ(ui.fbMain->selectedItem.toStdString(), (trackFolder).toStdString());
    EXPECT_EQ(ui.txtFolder->text().toStdString(), (QStringLiteral("Harbour")).toStdString());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
    EXPECT_EQ(dialogs.messages[0].text.toStdString(),
              "Saved " + trackFolder.toStdString() + "/Harbour.inf");
}

TEST_F(SaveTest, RefusedNameKeepsTheTypedTextAndTouchesNothing) {
    makeFolder(QStringLiteral("quarry"));
    const Snapshot before = snapshot(root.path());
    const EntryTable entriesBefore = state.infEntries;

    // Refused names: empty, blanks only, containing a slash, the parent-folder name, one matching
    // the existing "quarry" in all but case, and one 300 characters long.
    const QStringList refused = {QString(),
                                 QStringLiteral("   "),
                                 QStringLiteral("Bay/side"),
                                 QStringLiteral(".."),
                                 QStringLiteral("QUARRY"),
                                 QString(300, QLatin1Char('x'))};
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        // Messages are cleared each round, so each name is checked for exactly one message of its
        // own.
        dialogs.messages.clear();
        typeFolderName(name);
        QTest::mouseClick(ui.cmdSave, Qt::LeftButton);

        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
        EXPECT_TRUE(dialogs.messages[0].text.startsWith(
            QStringLiteral("The track folder was not renamed and nothing was saved.\r")));
        // The refused text stays in the box so the user can correct it.
        EXPECT_EQ(ui.txtFolder->text().toStdString(), (name).toStdString());
        EXPECT_EQ(snapshot(root.path()), before);
        EXPECT_EQ(ui.fbMain->Path().toStdString(), (root.path()).toStdString());
        EXPECT_EQ(ui.fbMain->selectedItem.toStdString(), (trackFolder).toStdString());
        EXPECT_EQ(state.infEntries, entriesBefore);
    }
}

TEST_F(SaveTest, WriteFailureNamesTheFileAndStopsBeforeAnyRename) {
    // A folder where the description file should be: it cannot be replaced by a file.
    const QString infPath = trackFolder + QStringLiteral("/Harbour.inf");
    ASSERT_TRUE(QFile::remove(infPath));
    // A folder with the file's path makes the write fail, whatever the user answers.
    ASSERT_TRUE(QDir().mkdir(infPath));
    const Snapshot before = snapshot(root.path());

    typeFolderName(QStringLiteral("Bayside"));
    // The file the window read is gone; the user chooses to write it all the same.
    dialogs.changeAnswers = {Dialogs::ChangeAnswer::Overwrite};
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);

    EXPECT_EQ(dialogs.changeQuestions.size(), 1U);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    EXPECT_TRUE(
        dialogs.messages[0].text.startsWith(QStringLiteral("Could not save ") + infPath + '\r'))
        << dialogs.messages[0].text.toStdString();
    // Nothing was renamed, because the write is tried before any rename.
    EXPECT_EQ(snapshot(root.path()), before);
    EXPECT_EQ(ui.fbMain->Path().toStdString(), (root.path()).toStdString());
    EXPECT_EQ(ui.fbMain->selectedItem.toStdString(), (trackFolder).toStdString());
    // The typed name is kept for the next try.
    EXPECT_EQ(ui.txtFolder->text().toStdString(), (QStringLiteral("Bayside")).toStdString());
}

TEST_F(SaveTest, CtrlSSavesOnlyWhileEditingIsEnabled) {
    typeFolderName(QStringLiteral("Bayside"));
    pressCtrlS();
    const QString renamed = root.filePath(QStringLiteral("Bayside"));
    EXPECT_EQ(bytesOf(renamed + QStringLiteral("/Bayside.inf")), harbourWritten());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
    EXPECT_EQ(ui.cmdSave->text(), QStringLiteral("Save and Rename"));

    // A folder without a description file disables editing; Ctrl+S then writes nothing there.
    const QString empty = makeFolder(QStringLiteral("Empty"));
    pick(empty);
    // A folder with no description file leaves Save disabled.
    ASSERT_FALSE(ui.cmdSave->isEnabled());
    const Snapshot before = snapshot(root.path());
    pressCtrlS();
    EXPECT_EQ(snapshot(root.path()), before);
    // The count stays at one: Ctrl+S with editing disabled shows nothing and writes nothing.
    EXPECT_EQ(dialogs.messages.size(), 1U);
}

TEST_F(SaveTest, EditsOnThePagesAndInTheListReachTheSavedFile) {
    window->selFrame(1);
    QSlider* world = ui.editSld[2];
    world->setFocus();
    // The Right arrow raises the world-light slider by one step, from 35 to 36, and the change
    // reaches the table at once.
    QTest::keyClick(world, Qt::Key_Right);
    ASSERT_EQ(value("worldrgbper"), "36");
    // An edit made in the attribute list shows on the pages only once they are filled again.
    state.setValue("instancergbper", "70");
    QSlider* instance = ui.editSld[4];
    ASSERT_EQ(instance->value(), 55);

    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);

    EXPECT_EQ(bytesOf(trackFolder + QStringLiteral("/Harbour.inf")), harbourWritten("36", "70"));
    // After the save, the pages are filled again from the table, so both sliders show the saved
    // values and the list still matches the table.
    EXPECT_EQ(world->value(), 36);
    EXPECT_EQ(instance->value(), 70);
    EXPECT_TRUE(rowsEqualTable());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
}

} // namespace
} // namespace trackloom
