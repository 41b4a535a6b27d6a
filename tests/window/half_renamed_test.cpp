// SPDX-License-Identifier: GPL-3.0-or-later
// A picked folder whose track files carry another track's name: the window asks once whether to
// rename them after the folder, and does so only on Yes, replacing nothing.
#include "track_lock.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <map>

namespace trackloom {
namespace {

using Files = std::map<QString, QByteArray>;

// Each file holds its own name, so bytes that moved to another file would show.
Files filesNamed(const QStringList& names) {
    Files files;
    for (const QString& name : names) {
        files[name] = "bytes of " + name.toUtf8();
    }
    return files;
}

// The folder's every entry, hidden ones included, with its bytes.
Files onDisk(const QString& folder) {
    Files files;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

// The files with the name they carry changed from `from` to `to` where they start with it.
Files renamedAfter(const Files& files, const QString& from, const QString& to) {
    Files renamed;
    for (const auto& [name, bytes] : files) {
        renamed[name.startsWith(from) ? to + name.mid(from.size()) : name] = bytes;
    }
    return renamed;
}

const QByteArray harbourLines = "NAME 'Harbour Lights by Mira'\r\nFARCLIP 6500\r\n";

struct Shape {
    const char* name;
    QString folder;
    Files files;
    // The files that carry the other name, as the question counts and lists them.
    const char* found;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// A rename from Harbour to Pier stopped after the description file, and a folder renamed in a
// file manager, its files not.
Shape stoppedPartWay() {
    Files files = filesNamed({"Pier.cam", "Pier.fin", "Harbour.lit", "Harbour.pan", "Harbour.w",
                              "Harboura.bmp", "Harbourb.bmp", "Harbour.vis"});
    files["Pier.inf"] = harbourLines;
    return {"stopped part-way", QStringLiteral("Pier"), files,
            "holds 6 track files named after another track, 'Harbour': Harbour.lit, "
            "Harbour.pan, Harbour.vis, Harbour.w and 2 more."};
}

Shape folderRenamedAlone() {
    Files files = filesNamed({"Harbour.cam", "Harbour.fin", "Harbour.w", "Harboura.bmp"});
    files["Harbour.inf"] = harbourLines;
    return {"folder renamed alone", QStringLiteral("Harbour2"), files,
            "holds 5 track files named after another track, 'Harbour': Harbour.cam, "
            "Harbour.fin, Harbour.inf, Harbour.w and Harboura.bmp."};
}

class HalfRenamedTest : public WindowTest, public ::testing::WithParamInterface<Shape> {
  protected:
    QString makeFolderWith(const QString& name, const Files& files) {
        const QString folder = makeFolder(name);
        for (const auto& [file, bytes] : files) {
            QFile out(folder + QLatin1Char('/') + file);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
            EXPECT_EQ(out.write(bytes), bytes.size());
        }
        return folder;
    }

    bool showsHarbourLights() const {
        return ui.cmdSave->isEnabled() && ui.txtName->text() == QStringLiteral("Harbour Lights") &&
               ui.txtAuthor->text() == QStringLiteral("Mira");
    }
};

TEST_P(HalfRenamedTest, YesRenamesEveryFileAfterTheFolderAndShowsTheTrack) {
    const Shape shape = GetParam();
    const QString folder = makeFolderWith(shape.folder, shape.files);
    dialogs.yesNoAnswers = {true};
    userPicks(folder);

    ASSERT_EQ(dialogs.yesNoQuestions.size(), 1U);
    const QString question = dialogs.yesNoQuestions[0];
    EXPECT_TRUE(question.startsWith(QStringLiteral("The track folder '") + shape.folder +
                                    QStringLiteral("' ") + QLatin1String(shape.found)))
        << question.toStdString();
    EXPECT_EQ(dialogs.yesNoDefaults, std::vector{Dialogs::DefaultAnswer::No});

    EXPECT_EQ(onDisk(folder), renamedAfter(shape.files, QStringLiteral("Harbour"), shape.folder));
    EXPECT_TRUE(showsHarbourLights());
    EXPECT_EQ(ui.txtFolder->text(), shape.folder);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Renamed files of Harbour under ") + shape.folder);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
}

TEST_P(HalfRenamedTest, NoLeavesTheDiskAsItWasAndShowsTheFolderAsRead) {
    const Shape shape = GetParam();
    const QString folder = makeFolderWith(shape.folder, shape.files);
    userPicks(folder);

    EXPECT_EQ(dialogs.yesNoQuestions.size(), 1U);
    EXPECT_EQ(onDisk(folder), shape.files);
    // Without a description file of its own the folder holds no track to show, as before.
    const bool ownDescriptionFile = shape.files.count(shape.folder + QStringLiteral(".inf")) == 1;
    EXPECT_EQ(showsHarbourLights(), ownDescriptionFile);
    EXPECT_EQ(ui.cmdSave->isEnabled(), ownDescriptionFile);
    EXPECT_TRUE(dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, HalfRenamedTest,
                         ::testing::Values(stoppedPartWay(), folderRenamedAlone()));

using HalfRenamedWindowTest = HalfRenamedTest;

TEST_F(HalfRenamedWindowTest, ATakenNameIsPassedOverAndNamedAndNothingIsOverwritten) {
    Files files = stoppedPartWay().files;
    files["Pier.w"] = "the folder's own Pier.w";
    const QString folder = makeFolderWith(QStringLiteral("Pier"), files);
    dialogs.yesNoAnswers = {true};
    std::vector<TrackLock::State> lockWhileShown;
    dialogs.whileMessageShown = [&](const ScriptedDialogs::Message&) {
        lockWhileShown.push_back(
            TrackLock::acquire(folder.toStdString(), std::chrono::milliseconds(0)).state());
    };
    userPicks(folder);

    // The report waits for no lock: the rename let it go before.
    EXPECT_EQ(lockWhileShown, std::vector{TrackLock::State::Held});
    Files expected = renamedAfter(files, QStringLiteral("Harbour"), QStringLiteral("Pier"));
    expected["Pier.w"] = files["Pier.w"];
    expected["Harbour.w"] = files["Harbour.w"];
    EXPECT_EQ(onDisk(folder), expected);
    EXPECT_TRUE(showsHarbourLights());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Renamed files of Harbour under Pier\rCould not rename Harbour.w to "
                             "Pier.w: Pier.w already exists"));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
}

TEST_F(HalfRenamedWindowTest, ATrackKeptLockedByAnotherWriterIsNotRenamed) {
    const Files files = stoppedPartWay().files;
    const QString folder = makeFolderWith(QStringLiteral("Pier"), files);
    const TrackLock held = TrackLock::acquire(folder.toStdString());
    ASSERT_EQ(held.state(), TrackLock::State::Held);
    dialogs.yesNoAnswers = {true};
    userPicks(folder);

    EXPECT_EQ(onDisk(folder), files);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Could not rename the files of Harbour in ") + folder +
                  QStringLiteral("\rAnother program kept the track locked for 5 seconds"));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    EXPECT_TRUE(showsHarbourLights());
}

TEST_F(HalfRenamedWindowTest, OneFileIsNamedAlone) {
    Files files = filesNamed({"Pier.cam", "Harbour.w"});
    files["Pier.inf"] = harbourLines;
    userPicks(makeFolderWith(QStringLiteral("Pier"), files));
    ASSERT_EQ(dialogs.yesNoQuestions.size(), 1U);
    EXPECT_TRUE(dialogs.yesNoQuestions[0].startsWith(
        QStringLiteral("The track folder 'Pier' holds a track file named after another track, "
                       "'Harbour': Harbour.w.")));
    EXPECT_TRUE(dialogs.yesNoQuestions[0].contains(QStringLiteral("Harbour.w becomes Pier.w")));
}

// The unsaved edits of the track shown are settled first; the question about the picked folder
// comes only once the pick goes ahead.
TEST_F(HalfRenamedWindowTest, UnsavedEditsAreAskedAboutFirst) {
    const QString toy = makeTrack(QStringLiteral("Toy"), "NAME 'Toy'\r\n");
    const Files files = stoppedPartWay().files;
    const QString pier = makeFolderWith(QStringLiteral("Pier"), files);
    for (const auto answer : {Dialogs::SaveAnswer::Cancel, Dialogs::SaveAnswer::Save}) {
        SCOPED_TRACE(static_cast<int>(answer));
        userPicks(toy);
        ui.txtAuthor->setFocus();
        QTest::keyClicks(ui.txtAuthor, QStringLiteral("Ann"));
        dialogs.saveQuestions.clear();
        dialogs.saveAnswers = {answer};
        dialogs.yesNoAnswers = {true};
        userPicks(pier);
        EXPECT_EQ(dialogs.saveQuestions.size(), 1U);
        if (answer == Dialogs::SaveAnswer::Cancel) {
            EXPECT_TRUE(dialogs.yesNoQuestions.empty());
            EXPECT_EQ(onDisk(pier), files);
            EXPECT_EQ(ui.txtName->text(), QStringLiteral("Toy"));
        } else {
            EXPECT_EQ(dialogs.yesNoQuestions.size(), 1U);
            EXPECT_EQ(onDisk(pier),
                      renamedAfter(files, QStringLiteral("Harbour"), QStringLiteral("Pier")));
            EXPECT_TRUE(showsHarbourLights());
            EXPECT_TRUE(onDisk(toy)[QStringLiteral("Toy.inf")].contains("'Toy by Ann'"));
        }
    }
}

// Asked once a pick: not again when the folder is read again after a change on disk, nor on F5;
// picking it again asks again.
TEST_F(HalfRenamedWindowTest, TheQuestionComesOnceAPick) {
    const QString folder = makeFolderWith(QStringLiteral("Pier"), stoppedPartWay().files);
    userPicks(folder);
    ASSERT_EQ(dialogs.yesNoQuestions.size(), 1U);

    QFile inf(folder + QStringLiteral("/Pier.inf"));
    ASSERT_TRUE(inf.open(QIODevice::WriteOnly));
    inf.write("NAME 'Pier Lights'\r\n");
    inf.close();
    QTRY_COMPARE_WITH_TIMEOUT(ui.txtName->text(), QStringLiteral("Pier Lights"), 5000);
    QTest::keyClick(window.get(), Qt::Key_F5);
    QTest::qWait(100);
    EXPECT_EQ(dialogs.yesNoQuestions.size(), 1U);

    userPicks(folder);
    EXPECT_EQ(dialogs.yesNoQuestions.size(), 2U);
    EXPECT_EQ(onDisk(folder)[QStringLiteral("Harbour.w")], "bytes of Harbour.w");
}

} // namespace
} // namespace trackloom
