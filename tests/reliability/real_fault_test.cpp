// SPDX-License-Identifier: GPL-3.0-or-later
#include "immutable_flag.h"
#include "reliability_window.h"

#include "folder_box.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace trackloom::reliability {
namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

// Faults the kernel itself makes, even for root, on a Save and Rename from Harbour to Bayside.
class RealFault : public HarbourWindow {
  protected:
    // Saves to Bayside; checks that no byte was lost and that the message has the icon and
    // holds every line given (R/ standing for the root).
    void saveExpecting(const DiskHashes& before, Dialogs::Icon icon,
                       const std::vector<std::string>& lines) {
        typeFolderName(QStringLiteral("Bayside"));
        clickSave();
        EXPECT_TRUE(
            noByteLost(before, disk(), "Harbour", "Bayside", descriptionFile, harbourWritten()));
        const auto message = onlyMessage();
        EXPECT_EQ(message.icon, icon);
        std::string text = "\r" + message.text.toStdString() + "\r";
        const std::string rootSlash = rootPath() + "/";
        for (auto at = text.find(rootSlash); at != std::string::npos; at = text.find(rootSlash)) {
            text.replace(at, rootSlash.size(), "R/");
        }
        for (const auto& line : lines) {
            EXPECT_NE(text.find("\r" + line + "\r"), std::string::npos) << line << " in " << text;
        }
    }

    std::string inTrack(const char* file) const { return trackFolder.toStdString() + "/" + file; }
};

// A folder that the system would refuse to rename is found out before anything is written.
TEST_F(RealFault, ImmutableTrackFolderRefusesTheRenameBeforeAnythingIsWritten) {
    ImmutableFlag flag(trackFolder.toStdString());
    if (!flag.ok()) {
        GTEST_SKIP() << immutableRefused;
    }
    const DiskHashes before = disk();
    saveExpecting(before, Dialogs::Icon::Critical,
                  {"Nothing was saved.", "The folder R/Harbour cannot be renamed: it is marked "
                                         "immutable or append-only (chattr +i or +a)."});
    EXPECT_EQ(disk(), before);
    EXPECT_EQ(ui.txtFolder->text(), QStringLiteral("Bayside"));
    flag.clear();
    expectUsableAfterwards();
}

TEST_F(RealFault, ImmutableParentRefusesTheRenameBeforeAnythingIsWritten) {
    ImmutableFlag flag(rootPath());
    if (!flag.ok()) {
        GTEST_SKIP() << immutableRefused;
    }
    const DiskHashes before = disk();
    saveExpecting(before, Dialogs::Icon::Critical,
                  {"Nothing was saved.", "The folder R/Harbour cannot be renamed: its parent "
                                         "folder is marked immutable or append-only (chattr +i "
                                         "or +a)."});
    EXPECT_EQ(disk(), before);
    flag.clear();
    expectUsableAfterwards();
}

// Without a new name the folder is not renamed, and only the write meets the flag.
TEST_F(RealFault, ImmutableTrackFolderStopsASaveInPlace) {
    ImmutableFlag flag(trackFolder.toStdString());
    if (!flag.ok()) {
        GTEST_SKIP() << immutableRefused;
    }
    const DiskHashes before = disk();
    clickSave();
    const auto message = onlyMessage();
    EXPECT_EQ(message.icon, Dialogs::Icon::Critical);
    EXPECT_TRUE(message.text.endsWith(QStringLiteral("/Harbour/Harbour.INF\r") +
                                      QString::fromStdString(systemReason(EPERM))))
        << message.text.toStdString();
    EXPECT_EQ(disk(), before);
    flag.clear();
    expectUsableAfterwards();
}

TEST_F(RealFault, ImmutableTrackFileKeepsItsNameAndTheReportSaysSo) {
    ImmutableFlag flag(inTrack("Harbour.cam"));
    if (!flag.ok()) {
        GTEST_SKIP() << immutableRefused;
    }
    const DiskHashes before = disk();
    saveExpecting(before, Dialogs::Icon::Critical,
                  {"Renamed folder Harbour to Bayside",
                   "Could not rename Harbour.cam to Bayside.cam: " + systemReason(EPERM)});
    flag.movedTo(rootPath() + "/Bayside/Harbour.cam");
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("Bayside/Harbour.cam"))));
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("Bayside/Baysidea.bmp"))));
    flag.clear();
    expectUsableAfterwards();
}

TEST_F(RealFault, FileWhereTheTrackFolderWasFailsTheSaveAndTouchesNothing) {
    ASSERT_TRUE(QDir().rename(trackFolder, trackFolder + QStringLiteral(".moved")));
    writeFile(trackFolder, "a file, not a folder");
    const DiskHashes before = disk();
    saveExpecting(
        before, Dialogs::Icon::Critical,
        {"Could not save R/Harbour/Harbour.inf", "The folder R/Harbour cannot be listed."});
    EXPECT_EQ(disk(), before);
}

TEST_F(RealFault, FolderWhereTheDescriptionFileWasFailsTheWrite) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(inTrack("Harbour.INF"))));
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(inTrack("Harbour.inf"))));
    const DiskHashes before = disk();
    // The file the window read is gone; the user chooses to write it all the same.
    dialogs.changeAnswers = {Dialogs::ChangeAnswer::Overwrite};
    saveExpecting(before, Dialogs::Icon::Critical,
                  {"Could not save R/Harbour/Harbour.inf", systemReason(EISDIR)});
    EXPECT_EQ(dialogs.changeQuestions.size(), 1U);
    EXPECT_EQ(disk(), before);
}

TEST_F(RealFault, TargetFolderMadeJustBeforeTheRenameIsNeverReplaced) {
    const std::string target = rootPath() + "/Bayside";
    fileSystem.beforeStep = [&](const std::string& step) {
        if (step.rfind("rename " + trackFolder.toStdString() + " ", 0) == 0) {
            QDir().mkdir(QString::fromStdString(target));
        }
    };
    DiskHashes before = disk();
    before["Bayside"] = "<folder>";
    saveExpecting(before, Dialogs::Icon::Critical,
                  {"Could not rename the folder R/Harbour to R/Bayside", systemReason(EEXIST)});
    fileSystem.beforeStep = nullptr;
    EXPECT_TRUE(QDir(QString::fromStdString(target)).isEmpty());
    expectUsableAfterwards();
}

TEST_F(RealFault, TargetFileMadeJustBeforeItsRenameIsNeverReplaced) {
    const std::string intruder = rootPath() + "/Bayside/Bayside.cam";
    fileSystem.beforeStep = [&](const std::string& step) {
        if (step.find(" -> " + intruder) != std::string::npos) {
            writeFile(QString::fromStdString(intruder), "made by someone else");
        }
    };
    DiskHashes before = disk();
    // It shows up in the renamed folder as a file that was there all along.
    before["Harbour/Bayside.cam"] = hashOf("made by someone else");
    saveExpecting(before, Dialogs::Icon::Critical,
                  {"Could not rename Harbour.cam to Bayside.cam: " + systemReason(EEXIST)});
    fileSystem.beforeStep = nullptr;
    expectUsableAfterwards();
}

TEST_F(RealFault, NameTooLongForTheFileSystemIsRefusedBeforeAnythingIsWritten) {
    const DiskHashes before = disk();
    typeFolderName(QString(300, QLatin1Char('n')));
    clickSave();
    const auto message = onlyMessage();
    EXPECT_EQ(message.icon, Dialogs::Icon::Exclamation);
    EXPECT_TRUE(message.text.contains(QStringLiteral("too long"))) << message.text.toStdString();
    EXPECT_EQ(disk(), before);
    // Only the look whether another program changed the track came first.
    EXPECT_TRUE(std::all_of(fileSystem.steps.begin(), fileSystem.steps.end(),
                            [](const std::string& step) { return step.rfind("list ", 0) == 0; }));
    expectUsableAfterwards();
}

class DeepPath : public ReliabilityWindow {};

// Every name fits, but the paths of the renamed track's files would be longer than the kernel
// takes: the folder would rename and every file after it fail, so the name is refused first.
TEST_F(DeepPath, NameTooLongForATrackThisDeepIsRefusedBeforeAnythingIsWritten) {
    QString parent = root.path();
    while (parent.size() < 3950) {
        parent += QLatin1Char('/') +
                  QString(std::min<qsizetype>(250, 3950 - parent.size()), QLatin1Char('d'));
    }
    ASSERT_TRUE(QDir().mkpath(parent));
    const QString folder = parent + QStringLiteral("/Harbour");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + QStringLiteral("/Harbour.inf"), harbourLines);
    pick(folder);
    ASSERT_TRUE(ui.cmdSave->isEnabled());
    const DiskHashes before = disk();
    const QString newName(200, QLatin1Char('b'));

    typeFolderName(newName);
    clickSave();

    const auto message = onlyMessage();
    EXPECT_EQ(message.icon, Dialogs::Icon::Exclamation);
    EXPECT_TRUE(message.text.contains(QStringLiteral("too long for a track this deep")))
        << message.text.toStdString();
    EXPECT_EQ(disk(), before);
    EXPECT_EQ(ui.txtFolder->text(), newName);
    expectUsableAfterwards();
}

// A description file whose every read ends in an I/O error: the kernel's own memory file of the
// reading process, through a link, reads as a regular file that fails at its first byte.
TEST_F(RealFault, ReadErrorNamesTheFileAndLeavesNothingToSave) {
    const QString inf = QString::fromStdString(inTrack("Harbour.INF"));
    ASSERT_TRUE(QFile::remove(inf));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), inf));
    pick(trackFolder);
    const auto message = onlyMessage();
    EXPECT_EQ(message.icon, Dialogs::Icon::Critical);
    EXPECT_TRUE(message.text.contains(inf)) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QString::fromStdString(systemReason(EIO))))
        << message.text.toStdString();
    EXPECT_FALSE(ui.cmdSave->isEnabled());
    EXPECT_TRUE(state.infEntries.empty());
}

} // namespace
} // namespace trackloom::reliability
