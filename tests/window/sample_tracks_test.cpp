// SPDX-License-Identifier: GPL-3.0-or-later
#include "path_text.h"
#include "sample_tracks.h"
#include "scripted_dialogs.h"
#include "start_notice.h"
#include "temp_folder.h"

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace trackloom {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Every file under `folder`, by its path inside it, with its bytes.
std::map<std::string, std::string> filesUnder(const std::string& folder) {
    // Keys are paths relative to the folder, so two trees at different roots compare equal when
    // their contents match.
    std::map<std::string, std::string> files;
    // The folder must exist, because this overload throws when the folder cannot be opened.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).string()] = readBytes(entry.path().string());
        }
    }
    return files;
}

class SampleTracksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The samples are copied from the source tree into a system-like folder under the
        // temporary root, so each test gets its own installed tree that it may change or break.
        fs::create_directories(fs::path(installed).parent_path());
        fs::copy(TRACKLOOM_SOURCE_DIR "/examples/tracks", installed, fs::copy_options::recursive);
    }
    // Runs the offer with scripted answers and no parent widget. It returns the folder to open, or
    // an empty string when nothing is offered, the user says no, or copying fails.
    QString offer() {
        return offerSampleTracks(dialogs, nullptr, QString::fromStdString(installed),
                                 QString::fromStdString(copy));
    }

    TempFolder root;
    // Both paths lie under the temporary root and mirror a system location and a per-user
    // location; the per-user one does not exist until a copy makes it.
    const std::string installed = root / "usr/share/trackloom/examples";
    const std::string copy = root / "home/.local/share/trackloom/tracks";
    ScriptedDialogs dialogs;
};

TEST_F(SampleTracksTest, YesCopiesEverySampleIntoTheUsersDataFolderAndOpensTheCopy) {
    dialogs.yesNoAnswers = {true};
    EXPECT_EQ(offer(), QString::fromStdString(copy));
    ASSERT_EQ(dialogs.yesNoQuestions.size(), 1U);
    EXPECT_TRUE(dialogs.yesNoQuestions[0].contains(QString::fromStdString(copy)));
    EXPECT_EQ(filesUnder(copy), filesUnder(installed));
    // More than ten files guards against an empty or near-empty examples folder making the
    // equality above pass without proving anything.
    EXPECT_GT(filesUnder(copy).size(), 10U);
    // The copy is the user's to change.
    writeBytes(copy + "/Harbour/Harbour.inf", "FARCLIP 1\r\n");
    // A successful copy shows no message; the question asked was the only dialog.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SampleTracksTest, NoLeavesEverythingAsItWas) {
    dialogs.yesNoAnswers = {false};
    EXPECT_TRUE(offer().isEmpty());
    EXPECT_EQ(dialogs.yesNoQuestions.size(), 1U);
    // Answering no must not create even the parent folders of the copy.
    EXPECT_FALSE(fs::exists(root / "home"));
}

TEST_F(SampleTracksTest, WithoutInstalledSamplesNothingIsOffered) {
    // With no installed folder, the scripted yes is never used, because no question is asked at
    // all.
    fs::remove_all(installed);
    dialogs.yesNoAnswers = {true};
    EXPECT_TRUE(offer().isEmpty());
    EXPECT_TRUE(dialogs.yesNoQuestions.empty());
}

// Settings lost or removed make the next start a first one again; the user's changed samples
// must survive it.
TEST_F(SampleTracksTest, ACopyAlreadyThereIsOpenedAsItIs) {
    fs::create_directories(copy + "/Harbour");
    writeBytes(copy + "/Harbour/Harbour.inf", "NAME 'Mine'\r\n");
    dialogs.yesNoAnswers = {true};
    EXPECT_EQ(offer(), QString::fromStdString(copy));
    // The existing copy is not merged with the samples: its single file stays the only one.
    EXPECT_EQ(filesUnder(copy).size(), 1U);
    EXPECT_EQ(readBytes(copy + "/Harbour/Harbour.inf"), "NAME 'Mine'\r\n");
}

TEST_F(SampleTracksTest, AFailedCopyIsSaidAndLeavesNothingHalfMade) {
    // The data folder's place is taken by a file, so no folder can be made in it.
    fs::create_directories(root / "home/.local/share");
    // An empty file where the folder would be makes creating the copy's folders fail.
    writeBytes(root / "home/.local/share/trackloom", "");
    dialogs.yesNoAnswers = {true};
    EXPECT_TRUE(offer().isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(
        QStringLiteral("The sample tracks could not be copied to %1: ")
            .arg(QString::fromStdString(copy))))
        << dialogs.messages[0].text.toStdString();
    // The blocking file is left as it was, still empty.
    EXPECT_EQ(readBytes(root / "home/.local/share/trackloom"), "");
}

// A copy cut short leaves no folder that the next start would open as the samples.
TEST_F(SampleTracksTest, ACopyCutShortIsRemoved) {
    // A leftover staging folder beside the copy, like one a full disk could leave. After the
    // failed copy, neither it nor the copy may exist.
    fs::create_directories(copy + ".partial/Harbour");
    writeBytes(copy + ".partial/Harbour/Harbour.inf", "left from a full disk");
    // An unreadable sample makes the copy fail part way.
    fs::create_symlink(root / "nowhere", installed + "/Harbour/broken.cam");
    dialogs.yesNoAnswers = {true};
    EXPECT_TRUE(offer().isEmpty());
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(fs::exists(copy + ".partial"));
}

TEST(StartNotice, IsShownOverTheWindowOnceTheEventLoopRuns) {
    QWidget window;
    ScriptedDialogs dialogs;
    noticeOnceShown(window, dialogs, QStringLiteral("There is no folder tracks/Gone."));
    // The notice is only queued at first, so no message exists until the event loop runs.
    EXPECT_TRUE(dialogs.messages.empty());
    // Running the pending events delivers the queued notice exactly once.
    QApplication::processEvents();
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("There is no folder tracks/Gone."));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
}

} // namespace
} // namespace trackloom
