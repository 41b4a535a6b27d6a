// SPDX-License-Identifier: GPL-3.0-or-later
// Another program writing the shown track: a save never overwrites what it has not seen, and the
// idle window follows the disk.
#include "track_lock.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <cstdio>

namespace trackloom {
namespace {

// Watchers report a moment later; what never comes fails instead of hanging.
constexpr int patienceMilliseconds = 5000;

// FARCLIP appears only here and SKYBOX only in otherLines, which tells the tests whose content a
// save or reload used.
const QByteArray harbourLines = "NAME\t'Harbour Lights by Mira'\r\nFARCLIP 6500\r\n";
const QByteArray otherLines = "NAME\t'Other Docks by Sam'\r\nSKYBOX dusk\r\n";

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A missing file reads as "<missing>", the value write() returns for Delete, so both can be
    // compared.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // The count of written bytes is checked, so a short write fails the test.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What other programs do to a track: a text editor writing in place or through a new file, a
// file manager deleting it, a checkout making the folder again with another track in it.
enum class Writer { Edit, Replace, Delete, FolderMadeAgain };

struct WriterCase {
    const char* name;
    Writer writer;
    // What the question says happened.
    const char* said;
};

void PrintTo(const WriterCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class DiskChangeWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The browser lists root and the track is picked; an enabled Save button shows that it was
        // read.
        trackFolder = makeTrack(QStringLiteral("Harbour"), harbourLines);
        inf = trackFolder + QStringLiteral("/Harbour.inf");
        ui.fbMain->setPath(root.path());
        pick(trackFolder);
        ASSERT_TRUE(ui.cmdSave->isEnabled());
    }

    void editName(const QString& name) {
        ui.txtName->setFocus();
        ui.txtName->selectAll();
        // keyClicks types as a user would, so the window sees a real edit; the check that NAME
        // starts with 'Mine shows the edit reached the table.
        QTest::keyClicks(ui.txtName, name);
        ASSERT_EQ(value("NAME").substr(0, 5), "'Mine");
    }

    // What the writer leaves in the description file; nothing when it leaves none.
    QByteArray write(Writer writer) {
        // Returns what the file should hold afterwards, which the tests compare with the bytes on
        // disk.
        switch (writer) {
        case Writer::Edit: {
            // Appending keeps the same file in place.
            QFile file(inf);
            EXPECT_TRUE(file.open(QIODevice::Append));
            file.write("SKYBOX dusk\r\n");
            return harbourLines + "SKYBOX dusk\r\n";
        }
        case Writer::Replace:
            // The text is written to a new file first, so the rename puts a different file in
            // place of the old one.
            writeFile(inf + QStringLiteral(".new"), otherLines);
            // Over the old file, as a text editor's safe save does.
            EXPECT_EQ(std::rename(QFile::encodeName(inf + QStringLiteral(".new")).constData(),
                                  QFile::encodeName(inf).constData()),
                      0);
            return otherLines;
        case Writer::Delete:
            EXPECT_TRUE(QFile::remove(inf));
            return "<missing>";
        case Writer::FolderMadeAgain:
            // The old folder goes only once the new one exists, so it cannot take its inode.
            EXPECT_TRUE(QDir().rename(trackFolder, trackFolder + QStringLiteral(".old")));
            makeTrack(QStringLiteral("Harbour"), otherLines);
            EXPECT_TRUE(QDir(trackFolder + QStringLiteral(".old")).removeRecursively());
            return otherLines;
        }
        // Reached by no enumerator; it gives the function a return on every path.
        return {};
    }

    bool noUnsavedEdits() {
        // Queues Cancel for a save question: a window with unsaved edits asks, and Cancel keeps it
        // open, so true means it closed without asking; the answers are cleared so they do not
        // leak into later steps.
        const std::size_t asked = dialogs.saveQuestions.size();
        dialogs.saveAnswers = {Dialogs::SaveAnswer::Cancel};
        const bool closed = window->close();
        dialogs.saveAnswers.clear();
        return closed && dialogs.saveQuestions.size() == asked;
    }

    QString trackFolder;
    QString inf;
};

class BetweenReadAndSave : public DiskChangeWindowTest,
                           public ::testing::WithParamInterface<WriterCase> {};

TEST_P(BetweenReadAndSave, CancelWritesNothingAndKeepsTheEdits) {
    editName(QStringLiteral("Mine"));
    // The other program writes after the edit and before the save, so the save must notice the
    // disk changed.
    const QByteArray left = write(GetParam().writer);
    dialogs.changeAnswers = {Dialogs::ChangeAnswer::Cancel};
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);

    ASSERT_EQ(dialogs.changeQuestions.size(), 1U);
    // A question asked at save time offers Overwrite, unlike the one asked while idle.
    EXPECT_TRUE(dialogs.changeQuestions[0].offerOverwrite);
    EXPECT_TRUE(dialogs.changeQuestions[0].text.contains(QLatin1String(GetParam().said)))
        << dialogs.changeQuestions[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages.empty());
    // Cancel leaves the file exactly as the other program left it.
    EXPECT_EQ(bytesOf(inf), left);
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Mine"));
    // The edits are still unsaved, so closing asks.
    EXPECT_FALSE(noUnsavedEdits());
}

TEST_P(BetweenReadAndSave, ReloadShowsWhatIsOnDiskAndDropsTheEdits) {
    editName(QStringLiteral("Mine"));
    const QByteArray left = write(GetParam().writer);
    dialogs.changeAnswers = {Dialogs::ChangeAnswer::Reload};
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);

    ASSERT_EQ(dialogs.changeQuestions.size(), 1U);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(bytesOf(inf), left);
    // After a deletion a reload has nothing to show: Save is off and the name is empty.
    if (GetParam().writer == Writer::Delete) {
        EXPECT_FALSE(ui.cmdSave->isEnabled());
        EXPECT_EQ(ui.txtName->text(), QString());
    } else {
        EXPECT_TRUE(ui.cmdSave->isEnabled());
        EXPECT_NE(ui.txtName->text(), QStringLiteral("Mine"));
        EXPECT_EQ(value("SKYBOX"), "dusk");
        // The rows again match the table read from disk.
        EXPECT_TRUE(rowsEqualTable());
    }
    EXPECT_TRUE(noUnsavedEdits());
}

TEST_P(BetweenReadAndSave, OverwriteSavesTheWindowsTable) {
    editName(QStringLiteral("Mine"));
    write(GetParam().writer);
    dialogs.changeAnswers = {Dialogs::ChangeAnswer::Overwrite};
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);

    ASSERT_EQ(dialogs.changeQuestions.size(), 1U);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
    const QByteArray saved = bytesOf(inf);
    // Whatever the writer did, the window's table is written: the edit and FARCLIP from the first
    // read, without the writer's SKYBOX.
    EXPECT_TRUE(saved.contains("'Mine")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("FARCLIP")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("SKYBOX")) << saved.toStdString();
    EXPECT_TRUE(noUnsavedEdits());
}

INSTANTIATE_TEST_SUITE_P(
    Writers, BetweenReadAndSave,
    ::testing::Values(WriterCase{"Edit", Writer::Edit, "was changed by another program"},
                      WriterCase{"Replace", Writer::Replace, "was changed by another program"},
                      WriterCase{"Delete", Writer::Delete, "was deleted by another program"},
                      WriterCase{"FolderMadeAgain", Writer::FolderMadeAgain,
                                 "it now holds another track"}),
    [](const ::testing::TestParamInfo<WriterCase>& param) {
        return std::string(param.param.name);
    });

// Without unsaved edits there is nothing to lose: the save writes what the window shows.
TEST_F(DiskChangeWindowTest, ASaveAfterItsOwnSaveAsksNothing) {
    editName(QStringLiteral("Mine"));
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
    editName(QStringLiteral("Mine again"));
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
    // The first save's own write is the new read the second one compares with, so no question
    // comes.
    EXPECT_TRUE(dialogs.changeQuestions.empty());
    EXPECT_TRUE(bytesOf(inf).contains("'Mine again"));
    // Nor do the notices of its own writes, once they come.
    QTest::qWait(600);
    EXPECT_TRUE(dialogs.changeQuestions.empty());
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Mine again"));
}

TEST_F(DiskChangeWindowTest, IdleWithoutEditsReadsTheTrackAgain) {
    // Without edits the watcher reads the file again and says nothing; qWaitFor polls until SKYBOX
    // shows.
    write(Writer::Replace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return value("SKYBOX") == "dusk"; }, patienceMilliseconds));
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Other Docks"));
    EXPECT_TRUE(rowsEqualTable());
    EXPECT_TRUE(dialogs.changeQuestions.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    // The read is the new one the save compares with.
    editName(QStringLiteral("Mine"));
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
    EXPECT_TRUE(dialogs.changeQuestions.empty());
    EXPECT_TRUE(bytesOf(inf).contains("SKYBOX"));
}

TEST_F(DiskChangeWindowTest, IdleWithEditsAsksOnceAndTheSaveAsksAgain) {
    editName(QStringLiteral("Mine"));
    write(Writer::Edit);
    // With edits, the watcher asks once, without Overwrite.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dialogs.changeQuestions.size() == 1; }, patienceMilliseconds));
    EXPECT_FALSE(dialogs.changeQuestions[0].offerOverwrite);
    write(Writer::Replace);
    // A second change while the question's answer still stands asks nothing more and keeps the
    // edit.
    QTest::qWait(600);
    EXPECT_EQ(dialogs.changeQuestions.size(), 1U);
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Mine"));

    dialogs.changeAnswers = {Dialogs::ChangeAnswer::Overwrite};
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
    // The save asks again, the second question, and Overwrite writes the edit.
    EXPECT_EQ(dialogs.changeQuestions.size(), 2U);
    EXPECT_TRUE(bytesOf(inf).contains("'Mine"));
}

TEST_F(DiskChangeWindowTest, IdleWithEditsReloadShowsWhatIsOnDisk) {
    editName(QStringLiteral("Mine"));
    // The answer is queued before the write because the watcher's question comes by itself.
    dialogs.changeAnswers = {Dialogs::ChangeAnswer::Reload};
    write(Writer::Replace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return value("SKYBOX") == "dusk"; }, patienceMilliseconds));
    EXPECT_EQ(dialogs.changeQuestions.size(), 1U);
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Other Docks"));
    EXPECT_TRUE(noUnsavedEdits());
}

TEST_F(DiskChangeWindowTest, AVanishedTrackFolderEmptiesThePagesAndComesBackWithTheFolder) {
    editName(QStringLiteral("Mine"));
    // Removing the folder while idle: the window empties its pages, reports it critically once,
    // and the browser drops the folder.
    ASSERT_TRUE(QDir(trackFolder).removeRecursively());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.cmdSave->isEnabled(); }, patienceMilliseconds));
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("is gone")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(ui.txtName->text(), QString());
    EXPECT_EQ(ui.attributeRows->rowCount(), 0);
    EXPECT_FALSE(ui.frames[0]->isEnabled());
    // The browser dropped the folder from its list too.
    EXPECT_TRUE(ui.fbMain->objDir->findItems(trackFolder, Qt::MatchExactly).isEmpty());

    // A checkout makes it again: the track shows, and nothing more is said.
    makeTrack(QStringLiteral("Harbour"), otherLines);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.cmdSave->isEnabled(); }, patienceMilliseconds));
    EXPECT_EQ(value("SKYBOX"), "dusk");
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_TRUE(noUnsavedEdits());
}

// A save that finds the folder gone says so instead of "cannot be listed".
TEST_F(DiskChangeWindowTest, ASaveIntoAVanishedFolderSaysItIsGone) {
    editName(QStringLiteral("Mine"));
    // The rename makes the folder vanish from the save's point of view.
    ASSERT_TRUE(QDir().rename(trackFolder, trackFolder + QStringLiteral("2")));
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("is gone")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_FALSE(ui.cmdSave->isEnabled());
    EXPECT_TRUE(dialogs.changeQuestions.empty());
}

TEST_F(DiskChangeWindowTest, ASaveTakesTheTracksLockAndLetsItGoBeforeItsReport) {
    editName(QStringLiteral("Mine"));
    std::vector<TrackLock::State> lockWhileShown;
    // The callback runs while the report is shown; taking the lock with no wait succeeds only if
    // the save already let it go.
    dialogs.whileMessageShown = [&](const ScriptedDialogs::Message&) {
        lockWhileShown.push_back(
            TrackLock::acquire(trackFolder.toStdString(), std::chrono::milliseconds(0)).state());
    };
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
    ASSERT_EQ(lockWhileShown.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
    EXPECT_EQ(lockWhileShown[0], TrackLock::State::Held);
}

TEST_F(DiskChangeWindowTest, ATrackKeptLockedByAnotherWriterIsNotSaved) {
    editName(QStringLiteral("Mine"));
    // The test holds the lock for its whole run, so the save waits and gives up.
    const TrackLock held = TrackLock::acquire(trackFolder.toStdString());
    ASSERT_EQ(held.state(), TrackLock::State::Held);
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Could not save ") + inf +
                  QStringLiteral("\rAnother program kept the track locked for 5 seconds"));
    // The file is untouched and the edits stay unsaved.
    EXPECT_EQ(bytesOf(inf), harbourLines);
    EXPECT_FALSE(noUnsavedEdits());
}

TEST_F(DiskChangeWindowTest, F5ReadsTheFoldersAgainAtOnce) {
    const QString made = makeFolder(QStringLiteral("Downloaded"));
    // F5 reads the folders at once rather than waiting for the watcher, and the selected track
    // stays selected.
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_FALSE(ui.fbMain->objDir->findItems(made, Qt::MatchExactly).isEmpty());
    EXPECT_EQ(ui.fbMain->selectedItem, trackFolder);
}

} // namespace
} // namespace trackloom
