// SPDX-License-Identifier: GPL-3.0-or-later
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "folder_box.h"
#include "frm_main.h"
#include "scripted_dialogs.h"
#include "settings_store.h"
#include "switchable_file_system.h"
#include "track_state.h"
#include "window_controls.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace trackloom {
namespace {

// The real file system, counting the description files it reads.
class CountingFileSystem : public PosixFileSystem {
  public:
    // Counts every call, whether or not the read succeeds, and starts at zero in each run because
    // each ProgramRun owns its own instance; the tests read it to tell whether a start or a pick
    // loaded a track.
    int reads = 0;
    FsStatus readFile(const std::string& path, FileBytes& bytes, FileIdentity& identity) override {
        ++reads;
        return PosixFileSystem::readFile(path, bytes, identity);
    }
};

// One run of the program: its own state and window, the settings store shared with other runs.
struct ProgramRun {
    ProgramRun(Dialogs& dialogs, SettingsStore& settings, const QString& startFolder)
        : window(state, fileSystem, dialogs, settings) {
        // The folder is handed over before the window is shown; with an empty folder, as start()
        // passes by default, the tests expect the remembered folder, or the current one when the
        // remembered folder is gone.
        window.loadStep(startFolder);
        window.show();
        // Waits until the window is exposed, so that the clicks the tests send later land on a
        // mapped window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Declaration order is construction order: state and fileSystem are built before window, which
    // is given both, and controls after window, which it is built from.
    TrackState state;
    CountingFileSystem fileSystem;
    frmMain window;
    WindowControls controls{window};
};

class StartUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(config.isValid());
        // Points user-scope native settings at the temporary config folder, so that runs and
        // remembered() read and write only there; the test that checks for
        // Trackloom/Trackloom.conf relies on this.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        // Kept so that TearDown can restore the process's current folder, which the tests change
        // with QDir::setCurrent.
        startFolder = QDir::currentPath();
        tracks = root.filePath(QStringLiteral("tracks"));
        harbour = tracks + QStringLiteral("/Harbour");
        ASSERT_TRUE(QDir().mkpath(harbour));
        QFile inf(harbour + QStringLiteral("/Harbour.inf"));
        ASSERT_TRUE(inf.open(QIODevice::WriteOnly));
        // One NAME entry holds both name and author; the tests expect it shown as Name "Harbour
        // Lights" and author "Mira". The file is closed when inf goes out of scope, before any run
        // reads it.
        inf.write("NAME 'Harbour Lights by Mira'\r\nFARCLIP 6500\r\n");
    }
    void TearDown() override { QDir::setCurrent(startFolder); }

    // Each run shares the fixture's dialogs and settings, so scripted answers and recorded
    // messages carry over between runs within one test.
    std::unique_ptr<ProgramRun> start(const QString& givenFolder = {}) {
        return std::make_unique<ProgramRun>(dialogs, settings, givenFolder);
    }

    // Opens a fresh QSettings on each call, so it sees what the last run wrote; it returns an
    // empty string when no folder is stored.
    static QString remembered() {
        const QSettings stored(QStringLiteral("Trackloom"), QStringLiteral("Trackloom"));
        return stored.value(QStringLiteral("Current/Folder")).toString();
    }

    // The list items are full paths, so the folder must match an item's text exactly. The
    // ASSERT_EQ returns only from this helper, and the calling test goes on.
    static void clickFolder(const WindowControls& controls, const QString& folder) {
        QListWidget* list = controls.fbMain->objDir;
        const auto items = list->findItems(folder, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << folder.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.first()).center());
    }

    // root holds the tracks tree and config holds the settings; both are removed when the fixture
    // is destroyed.
    QTemporaryDir root;
    QTemporaryDir config;
    QString startFolder;
    QString tracks;
    QString harbour;
    ScriptedDialogs dialogs;
    QtSettingsStore settings;
};

TEST_F(StartUpTest, FirstRunOpensOnTheCurrentFolderAndLoadsItsTrack) {
    ASSERT_TRUE(QDir::setCurrent(harbour));
    auto run = start();
    frmMain& window = run->window;
    const WindowControls& controls = run->controls;
    EXPECT_EQ(controls.fbMain->Path(), harbour);
    EXPECT_EQ(controls.fbMain->selectedItem, harbour);
    EXPECT_EQ(controls.txtName->text(), QStringLiteral("Harbour Lights"));
    EXPECT_EQ(controls.txtFolder->text(), QStringLiteral("Harbour"));
    EXPECT_TRUE(controls.cmdSave->isEnabled());
    // One read, made by the start itself, because the current folder is a track folder.
    EXPECT_EQ(run->fileSystem.reads, 1);
    EXPECT_TRUE(dialogs.messages.empty());

    // Picking the folder above it reads no track there; the browser still shows the track.
    clickFolder(controls, tracks);
    EXPECT_EQ(controls.fbMain->selectedItem, tracks);
    EXPECT_FALSE(controls.cmdSave->isEnabled());
    QTest::mouseClick(controls.cmdExit, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // What is remembered is the folder the browser shows, harbour, not the item just picked,
    // tracks.
    EXPECT_EQ(remembered(), harbour);
    EXPECT_TRUE(QFile::exists(config.filePath(QStringLiteral("Trackloom/Trackloom.conf"))));
}

TEST_F(StartUpTest, TheFolderShownAtCloseIsOpenedAtTheNextStart) {
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    {
        auto first = start();
        frmMain& window = first->window;
        const WindowControls& controls = first->controls;
        EXPECT_EQ(controls.fbMain->Path(), root.path());
        EXPECT_FALSE(controls.cmdSave->isEnabled());
        // Makes the list show the children of tracks, so that harbour can be clicked.
        controls.fbMain->setPath(tracks);
        clickFolder(controls, harbour);
        EXPECT_EQ(controls.txtName->text(), QStringLiteral("Harbour Lights"));
        EXPECT_TRUE(controls.cmdSave->isEnabled());
        // The close box: what is remembered is the folder shown, not the track picked in it.
        window.close();
        EXPECT_EQ(remembered(), tracks);
    }
    {
        auto second = start();
        const WindowControls& controls = second->controls;
        EXPECT_EQ(controls.fbMain->Path(), tracks);
        EXPECT_EQ(controls.fbMain->selectedItem, tracks);
        EXPECT_FALSE(controls.cmdSave->isEnabled());
        // tracks holds no description file, so the second start loads no track.
        EXPECT_TRUE(controls.txtName->text().isEmpty());

        // Picking the loaded track again reads it again and drops the edit.
        clickFolder(controls, harbour);
        QTest::keyClicks(controls.txtAuthor, QStringLiteral("x"));
        // Typing "x" at the end of the author goes straight into the table as the quoted NAME
        // value.
        EXPECT_EQ(second->state.getValue("name"), "'Harbour Lights by Mirax'");
        clickFolder(controls, harbour);
        EXPECT_EQ(second->state.getValue("name"), "'Harbour Lights by Mira'");
        // One read for each click. The second click, with the edit unsaved, gets Discard from the
        // empty save script and reads the file again.
        EXPECT_EQ(second->fileSystem.reads, 2);

        controls.fbMain->setPath(harbour);
        QTest::mouseClick(controls.cmdExit, Qt::LeftButton);
        EXPECT_EQ(remembered(), harbour);
    }
    {
        auto third = start();
        EXPECT_EQ(third->controls.fbMain->Path(), harbour);
        EXPECT_EQ(third->controls.txtName->text(), QStringLiteral("Harbour Lights"));
        // A single read, because the remembered folder is itself a track.
        EXPECT_EQ(third->fileSystem.reads, 1);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartUpTest, ARememberedFolderThatIsGoneStartsAsTheFirstRunDid) {
    const QString gone = root.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(gone));
    // The folder is remembered while it exists and then removed, so the start finds a remembered
    // folder that is gone.
    settings.write(QStringLiteral("Current"), QStringLiteral("Folder"), gone);
    ASSERT_TRUE(QDir(gone).removeRecursively());
    ASSERT_TRUE(QDir::setCurrent(harbour));

    auto run = start();
    EXPECT_EQ(run->controls.fbMain->Path(), harbour);
    EXPECT_EQ(run->controls.fbMain->selectedItem, harbour);
    EXPECT_EQ(run->controls.txtName->text(), QStringLiteral("Harbour Lights"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// A folder given on the command line is opened and read as if picked; the remembered folder is
// not read, and what is remembered at the close is again the folder shown.
TEST_F(StartUpTest, AStartFolderOpensInsteadOfTheRememberedOne) {
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    settings.write(QStringLiteral("Current"), QStringLiteral("Folder"), harbour);
    {
        auto run = start(tracks);
        EXPECT_EQ(run->controls.fbMain->Path(), tracks);
        EXPECT_EQ(run->controls.fbMain->selectedItem, tracks);
        EXPECT_FALSE(run->controls.cmdSave->isEnabled());
        // Zero reads: tracks has no track file, and the remembered harbour is not read.
        EXPECT_EQ(run->fileSystem.reads, 0);
        run->window.close();
        EXPECT_EQ(remembered(), tracks);
    }
    {
        // harbour is given while tracks is remembered from the close above.
        auto run = start(harbour);
        EXPECT_EQ(run->controls.fbMain->Path(), harbour);
        EXPECT_EQ(run->controls.fbMain->selectedItem, harbour);
        EXPECT_EQ(run->controls.txtName->text(), QStringLiteral("Harbour Lights"));
        EXPECT_TRUE(run->controls.cmdSave->isEnabled());
        EXPECT_EQ(run->fileSystem.reads, 1);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// A half-renamed track given on the command line is asked about once the window is up; the same
// folder remembered from the last close is not.
TEST_F(StartUpTest, AHalfRenamedStartFolderIsAskedAboutWhenGiven) {
    const QString pier = tracks + QStringLiteral("/Pier");
    ASSERT_TRUE(QFile::copy(harbour + QStringLiteral("/Harbour.inf"),
                            harbour + QStringLiteral("/Harbour.w")));
    // Copying Harbour.inf to Harbour.w and renaming the folder leaves two files named after
    // Harbour inside Pier.
    ASSERT_TRUE(QDir().rename(harbour, pier));
    // Both rounds share the fixture's dialogs, so the questions are cleared at the start of each
    // round.
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given);
        dialogs.yesNoQuestions.clear();
        settings.write(QStringLiteral("Current"), QStringLiteral("Folder"), pier);
        // In the second round no folder is given, so Pier is opened only as the remembered folder.
        auto run = start(given ? pier : QString());
        // Lets the event loop run, so that a question asked once the window is up is recorded
        // before it is counted.
        QTest::qWait(50);
        EXPECT_EQ(run->controls.fbMain->selectedItem, pier);
        ASSERT_EQ(dialogs.yesNoQuestions.size(), given ? 1U : 0U);
        if (given) {
            EXPECT_TRUE(dialogs.yesNoQuestions[0].startsWith(QStringLiteral(
                "The track folder 'Pier' holds 2 track files named after another track, "
                "'Harbour': Harbour.inf and Harbour.w.")));
        }
        // The empty yes-or-no script answers No, and Harbour.inf is still there.
        EXPECT_TRUE(QFile::exists(pier + QStringLiteral("/Harbour.inf")));
    }
}

} // namespace
} // namespace trackloom
