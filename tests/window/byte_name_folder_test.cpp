// SPDX-License-Identifier: GPL-3.0-or-later
// A track whose folder name is not UTF-8 (`Caf\xe9`, from an old Windows archive): it is picked,
// read, saved and renamed by its own bytes, shown in Windows-1252, and remembered across a
// restart.
#include "path_text.h"
#include "window_fixture.h"

#include <QDir>
#include <QListWidget>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

// Failures name the texts instead of dumping their characters as bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace trackloom {
namespace {

// The folder name as it is on disk; its lone byte above 0x7F makes it invalid UTF-8, and
// shownTrackName is how the window shows it.
const std::string trackBytes = "Caf\xe9";
const QString shownTrackName = QString::fromUtf8("Caf\u00e9");
// Uses the same byte inside the NAME value, with CRLF line ends; the tests compare value("name")
// with this quoted text byte for byte.
const std::string infLines = "NAME 'Caf\xe9 Racer by Mira'\r\nFARCLIP 6500\r\n";

// Every file and folder under `root` by the bytes of its relative path, a file with its bytes.
std::map<std::string, std::string> diskBytes(const std::string& root) {
    // Keys are native path bytes, so names that are not UTF-8 are compared exactly; folders map to
    // "<folder>", which keeps a folder apart from a file.
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string relative = entry.path().lexically_relative(root).native();
        if (entry.is_directory()) {
            found[relative] = "<folder>";
        } else {
            // Binary mode keeps the CRLF line ends as they are written.
            std::ifstream file(entry.path(), std::ios::binary);
            found[relative] = std::string(std::istreambuf_iterator<char>(file), {});
        }
    }
    return found;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    ASSERT_TRUE(file.good()) << path;
}

// The track Caf\xe9 with a camera file, a texture page and a file of its own, inside `parent`.
std::string makeByteTrack(const std::string& parent) {
    const std::string folder = parent + "/" + trackBytes;
    // mkdir gets the raw bytes, so the folder is named by exactly those bytes; EXPECT lets the
    // writes below still run and report their own failures.
    EXPECT_EQ(::mkdir(folder.c_str(), 0755), 0) << folder;
    // Three files carry the folder name as a prefix (.inf, .cam and the texture page ending in
    // a.bmp); readme.txt does not, so the rename test shows it moving with the folder under its
    // own name.
    writeBytes(folder + "/" + trackBytes + ".inf", infLines);
    writeBytes(folder + "/" + trackBytes + ".cam", "camera");
    writeBytes(folder + "/" + trackBytes + "a.bmp", "page a");
    writeBytes(folder + "/readme.txt", "notes");
    return folder;
}

class ByteNameFolderTest : public WindowTest {
  protected:
    void SetUp() override {
        // The base SetUp makes root first; its path is turned into bytes for the track to be built
        // under it, and track keeps the QString that the browser is expected to report.
        WindowTest::SetUp();
        rootBytes = pathToBytes(root.path());
        track = pathFromBytes(makeByteTrack(rootBytes));
        // The browser lists root, so the track folder is one of its items.
        browser()->setPath(root.path());
    }
    // QTemporaryDir cannot remove names that are not UTF-8.
    void TearDown() override { std::filesystem::remove_all(rootBytes); }

    folderBox* browser() const { return window->findChild<folderBox*>(QStringLiteral("fbMain")); }
    QLineEdit* box(const char* name) const { return qobject_cast<QLineEdit*>(widget(name)); }

    void click(const QString& folder) const {
        QListWidget* list = browser()->objDir;
        // Items are matched by full path; when not exactly one is found, ASSERT_EQ returns from
        // click and nothing is picked.
        const auto items = list->findItems(folder, Qt::MatchExactly);
        // The path is printed as bytes because the QString may not print readably.
        ASSERT_EQ(items.size(), 1) << pathToBytes(folder);
        // Clicking the centre of the item's rectangle on the viewport lets the list's own
        // selection handling run, as it would for a user.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.first()).center());
    }

    void typeFolderName(const QString& name) const {
        QLineEdit* folderBox = box("txtFolder");
        folderBox->setFocus();
        // selectAll first, so the insert below replaces the whole name instead of adding to it.
        folderBox->selectAll();
        // Qt Test has no keys for letters beyond ASCII; insert() is what typing does.
        folderBox->insert(name);
    }

    void save() const { QTest::mouseClick(widget("cmdSave"), Qt::LeftButton); }

    std::string rootBytes;
    QString track;
};

TEST_F(ByteNameFolderTest, PickingTheFolderReadsItsTrackAndShowsItsName) {
    // Picking the folder makes the window read its .inf.
    click(track);

    EXPECT_EQ(browser()->selectedItem, track);
    EXPECT_TRUE(widget("cmdSave")->isEnabled());
    // value gives the raw value text, quotes included, and the non-ASCII byte stays as it was on
    // disk.
    EXPECT_EQ(value("name"), "'Caf\xe9 Racer by Mira'");
    // The Name box shows the text decoded as Windows-1252 and without the " by Mira" part.
    EXPECT_EQ(box("txtName")->text(), QString::fromUtf8("Caf\u00e9 Racer"));
    EXPECT_EQ(box("txtFolder")->text(), shownTrackName);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ByteNameFolderTest, SavingWithTheNameUnchangedWritesInPlaceAndRenamesNothing) {
    click(track);

    save();

    const auto disk = diskBytes(rootBytes);
    // Five entries (the folder and its four files) show that nothing was added, removed or
    // renamed.
    EXPECT_EQ(disk.size(), 5U);
    EXPECT_EQ(disk.count(trackBytes + "/" + trackBytes + ".cam"), 1U);
    // The .inf was rewritten, since it now differs from infLines, yet its NAME line, now followed
    // by tabs, keeps the value's bytes.
    EXPECT_NE(disk.at(trackBytes + "/" + trackBytes + ".inf"), infLines);
    EXPECT_NE(
        disk.at(trackBytes + "/" + trackBytes + ".inf").find("NAME\t\t'Caf\xe9 Racer by Mira'"),
        std::string::npos);
    EXPECT_EQ(browser()->Path(), track);
    EXPECT_EQ(browser()->selectedItem, track);
    EXPECT_EQ(box("txtFolder")->text(), shownTrackName);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
    // The report shows the path decoded, not the raw bytes.
    EXPECT_EQ(dialogs.messages[0].text,
              "Saved " + root.path() + "/" + shownTrackName + "/" + shownTrackName + ".inf");
}

TEST_F(ByteNameFolderTest, RenamingGivesTheFolderAndItsFilesTheTypedName) {
    click(track);

    // The shown name edited: the new name is written in UTF-8, the old files found by their bytes.
    typeFolderName(QString::fromUtf8("Caf\u00e9 Bleu"));
    save();

    // UTF-8 bytes of the typed name: the new name is written in UTF-8, while the old files were
    // found by their Windows-1252 bytes.
    const std::string renamed = "Caf\xc3\xa9 Bleu";
    const auto disk = diskBytes(rootBytes);
    EXPECT_EQ(disk.count(trackBytes), 0U);
    EXPECT_EQ(disk.count(renamed + "/" + renamed + ".inf"), 1U);
    EXPECT_EQ(disk.count(renamed + "/" + renamed + ".cam"), 1U);
    EXPECT_EQ(disk.count(renamed + "/" + renamed + "a.bmp"), 1U);
    EXPECT_EQ(disk.count(renamed + "/readme.txt"), 1U);
    // Compared as bytes, because the expected path is built from bytes.
    EXPECT_EQ(pathToBytes(browser()->selectedItem), rootBytes + "/" + renamed);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
    EXPECT_TRUE(dialogs.messages[0].text.contains(
        QString::fromUtf8("Renamed folder Caf\u00e9 to Caf\u00e9 Bleu")))
        << dialogs.messages[0].text.toStdString();

    // The renamed track saves, and renames, again.
    typeFolderName(QStringLiteral("Harbour"));
    // A second rename, from the UTF-8 name to plain ASCII, renames the prefixed files once more.
    save();
    const auto again = diskBytes(rootBytes);
    EXPECT_EQ(again.count(renamed), 0U);
    EXPECT_EQ(again.count("Harbour/Harbour.inf"), 1U);
    EXPECT_EQ(again.count("Harbour/Harboura.bmp"), 1U);
    EXPECT_EQ(browser()->selectedItem, root.path() + "/Harbour");
}

TEST_F(ByteNameFolderTest, ATrackRenamedToANameThatIsNotUtf8IsReadAgainUnderIt) {
    // Starts from an ASCII-named track by renaming the folder and its three prefixed files to Tea
    // on disk.
    const std::string plain = rootBytes + "/Tea";
    ASSERT_EQ(::rename((rootBytes + "/" + trackBytes).c_str(), plain.c_str()), 0);
    for (const char* extension : {".inf", ".cam", "a.bmp"}) {
        ASSERT_EQ(::rename((plain + "/" + trackBytes + extension).c_str(),
                           (plain + "/Tea" + extension).c_str()),
                  0);
    }
    // Refresh makes the browser list Tea before it is clicked.
    browser()->Refresh();
    click(root.path() + "/Tea");

    // Typing cannot produce such bytes; a name handed to the Folder box by code still keeps them.
    box("txtFolder")->setText(pathFromBytes(trackBytes));
    save();

    const auto disk = diskBytes(rootBytes);
    // The rename gave the folder and the prefixed files the original bytes.
    EXPECT_EQ(disk.count(trackBytes + "/" + trackBytes + ".inf"), 1U);
    EXPECT_EQ(disk.count(trackBytes + "/" + trackBytes + "a.bmp"), 1U);
    // The selection equals track, the QString that SetUp built from those same bytes.
    EXPECT_EQ(browser()->selectedItem, track);
    EXPECT_EQ(box("txtFolder")->text(), shownTrackName);
    // Picking the folder again reads the .inf under the restored name.
    click(track);
    EXPECT_EQ(value("name"), "'Caf\xe9 Racer by Mira'");
}

// The real settings store, shared by two runs of the program.
class ByteNameRestartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(config.isValid());
        // Points the native settings store at a temporary folder, so both windows of one test
        // share it and the user's own settings stay untouched.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        track = pathFromBytes(makeByteTrack(pathToBytes(root.path())));
        // The working folder is kept because a test changes into the track folder.
        startFolder = QDir::currentPath();
    }
    void TearDown() override {
        // Leaves the track folder before removing it; the removal goes by bytes because the name
        // is not UTF-8.
        QDir::setCurrent(startFolder);
        std::filesystem::remove_all(pathToBytes(root.path()));
    }

    std::unique_ptr<frmMain> start() {
        // Every start builds a new window on the same state, file system, dialogs and settings, so
        // the second start sees what the first one stored.
        auto window = std::make_unique<frmMain>(state, fileSystem, dialogs, settings);
        window->loadStep();
        return window;
    }
    static folderBox* browser(const frmMain& window) {
        return window.findChild<folderBox*>(QStringLiteral("fbMain"));
    }

    QTemporaryDir root;
    QTemporaryDir config;
    QString track;
    QString startFolder;
    TrackState state;
    PosixFileSystem fileSystem;
    ScriptedDialogs dialogs;
    QtSettingsStore settings;
};

TEST_F(ByteNameRestartTest, TheFolderShownAtCloseIsOpenedAtTheNextStart) {
    {
        // The inner scope destroys the first window after close, so the second start comes only
        // after it is gone.
        const auto first = start();
        browser(*first)->setPath(track);
        first->close();
    }
    ASSERT_TRUE(dialogs.messages.empty());

    const auto second = start();
    EXPECT_EQ(browser(*second)->Path(), track);
    EXPECT_EQ(browser(*second)->selectedItem, track);
    // state is shared by both windows, so this value shows that the second window read the track.
    EXPECT_EQ(state.getValue("name"), "'Caf\xe9 Racer by Mira'");
}

TEST_F(ByteNameRestartTest, StartedInsideTheFolderOpensOnItAndReadsItsTrack) {
    // chdir takes the raw bytes; start() passes no folder, so the window has to find it from the
    // working folder.
    ASSERT_EQ(::chdir(pathToBytes(track).c_str()), 0);

    const auto window = start();

    EXPECT_EQ(browser(*window)->Path(), track);
    EXPECT_EQ(state.getValue("name"), "'Caf\xe9 Racer by Mira'");
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace trackloom
