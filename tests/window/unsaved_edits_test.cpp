// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <functional>

namespace trackloom {
namespace {

using Answer = Dialogs::SaveAnswer;

// Two tracks side by side; Toy is loaded through the browser and its World light moved.
class UnsavedEditsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        toy = makeTrack(QStringLiteral("Toy"), "NAME 'Toy'\r\nWORLDRGBPER 40\r\n");
        other = makeTrack(QStringLiteral("Other"), "NAME 'Other'\r\n");
        userPicks(toy);
        ASSERT_EQ(ui.txtName->text(), QStringLiteral("Toy"));
    }

    void editWorldLight() {
        window->selFrame(1);
        ui.editSld[2]->setFocus();
        QTest::keyClick(ui.editSld[2], Qt::Key_End);
        ASSERT_EQ(value("worldrgbper"), "100");
    }

    QByteArray toyFile() const { return fileBytes(toy + QStringLiteral("/Toy.inf")); }

    const QString question = QStringLiteral("Save the changes to Toy.inf before closing it?");
    QString toy;
    QString other;
};

TEST_F(UnsavedEditsTest, WithoutEditsNothingIsAsked) {
    window->fillFields();
    userPicks(other);
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Other"));
    userPicks(other);
    window->close();
    EXPECT_TRUE(dialogs.saveQuestions.empty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(UnsavedEditsTest, APickOfAnotherFolderAsksFirst) {
    for (const Answer answer : {Answer::Save, Answer::Discard, Answer::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        userPicks(toy);
        const QByteArray before = toyFile();
        const std::string edited = editAuthor();
        dialogs.saveQuestions.clear();
        dialogs.saveAnswers = {answer};
        userPicks(other);
        EXPECT_EQ(dialogs.saveQuestions, std::vector<QString>{question});
        if (answer == Answer::Cancel) {
            EXPECT_EQ(value("name"), edited);
            EXPECT_EQ(ui.fbMain->selectedItem, toy);
            EXPECT_EQ(ui.fbMain->objDir->currentItem()->text(), toy);
        } else {
            EXPECT_EQ(ui.txtName->text(), QStringLiteral("Other"));
            EXPECT_EQ(ui.fbMain->selectedItem, other);
        }
        EXPECT_EQ(toyFile().contains(QByteArray::fromStdString(edited)), answer == Answer::Save);
        EXPECT_EQ(toyFile() == before, answer != Answer::Save);
    }
}

TEST_F(UnsavedEditsTest, APickOfTheLoadedFolderAsksFirst) {
    for (const Answer answer : {Answer::Save, Answer::Discard, Answer::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        userPicks(toy);
        const std::string read = value("name");
        const std::string edited = editAuthor();
        dialogs.saveQuestions.clear();
        dialogs.saveAnswers = {answer};
        userPicks(toy);
        EXPECT_EQ(dialogs.saveQuestions, std::vector<QString>{question});
        // Save reads the saved edit back; Discard reads the file as it was.
        EXPECT_EQ(value("name"), answer == Answer::Discard ? read : edited);
        EXPECT_EQ(ui.fbMain->selectedItem, toy);
    }
}

TEST_F(UnsavedEditsTest, ExitAndTheCloseBoxAskFirst) {
    for (const bool closeBox : {false, true}) {
        for (const Answer answer : {Answer::Cancel, Answer::Discard, Answer::Save}) {
            SCOPED_TRACE(static_cast<int>(answer) + (closeBox ? 10 : 0));
            window->show();
            userPicks(toy);
            editWorldLight();
            dialogs.saveQuestions.clear();
            dialogs.saveAnswers = {answer};
            if (closeBox) {
                window->close();
            } else {
                QTest::mouseClick(ui.cmdExit, Qt::LeftButton);
            }
            EXPECT_EQ(dialogs.saveQuestions, std::vector<QString>{question});
            EXPECT_EQ(window->isVisible(), answer == Answer::Cancel);
            EXPECT_EQ(toyFile().contains("WORLDRGBPER\t100"), answer == Answer::Save);
            if (answer == Answer::Save) {
                // Back to the file as it was, for the next round.
                state.setValue("worldrgbper", "40");
                window->show();
                QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
            }
        }
    }
}

TEST_F(UnsavedEditsTest, ASaveRefusedFromTheQuestionKeepsTheTrackAndItsEdits) {
    editWorldLight();
    ui.txtFolder->setText(QStringLiteral("a/b"));
    dialogs.messages.clear();
    dialogs.saveAnswers = {Answer::Save, Answer::Save};
    userPicks(other);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Toy"));
    EXPECT_EQ(value("worldrgbper"), "100");
    window->close();
    EXPECT_TRUE(window->isVisible());
}

// Unsaved edits are what differs from the table as read: an edit undone by hand, in the same
// control, leaves the table as it was byte for byte, also where the file wrote the value in a
// form the control does not (40.0) or had no entry at all.
TEST_F(UnsavedEditsTest, AnEditTakenBackByHandLeavesNothingToAsk) {
    struct Case {
        const char* name;
        QByteArray lines;
        std::function<void()> edit;
    };
    const auto sliderAwayAndBack = [this] {
        window->selFrame(LightPage);
        ui.editSld[2]->setFocus();
        for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Left, Qt::Key_PageDown}) {
            QTest::keyClick(ui.editSld[2], key);
        }
    };
    const auto typeAndDelete = [this](QLineEdit* box) {
        window->selFrame(box == ui.txtName ? NamePage : FogPage);
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, QStringLiteral("25"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Backspace);
    };
    const Case cases[] = {
        {"slider", "NAME 'Toy'\r\nWORLDRGBPER 5\r\n", sliderAwayAndBack},
        {"slider over 5.0", "NAME 'Toy'\r\nworldrgbper 5.0\r\n", sliderAwayAndBack},
        {"slider without its entry", "NAME 'Toy'\r\n", sliderAwayAndBack},
        {"name", "NAME 'Toy'\r\n", [&] { typeAndDelete(ui.txtName); }},
        {"name without quotes", "NAME Toy\r\n", [&] { typeAndDelete(ui.txtName); }},
        {"name without its entry", "SKY blue\r\n", [&] { typeAndDelete(ui.txtName); }},
        {"number box", "VERTFOGEND 1\r\n", [&] { typeAndDelete(ui.editNumeric[1]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pickTrackWith(c.lines);
        const EntryTable read = state.infEntries;
        dialogs.saveQuestions.clear();
        c.edit();
        EXPECT_EQ(state.infEntries, read);
        EXPECT_TRUE(rowsEqualTable());
        userPicks(other);
        EXPECT_TRUE(dialogs.saveQuestions.empty());
        EXPECT_EQ(ui.fbMain->selectedItem, other);
    }
}

// A save, with or without a rename, leaves nothing unsaved: the close box and a pick that
// follow ask nothing.
TEST_F(UnsavedEditsTest, NothingIsAskedAfterASave) {
    for (const bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "renamed" : "saved");
        window->show();
        userPicks(toy);
        editWorldLight();
        if (rename) {
            ui.txtFolder->setText(QStringLiteral("Gravel"));
        }
        dialogs.saveQuestions.clear();
        QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
        ASSERT_EQ(QFileInfo::exists(root.filePath(QStringLiteral("Gravel/Gravel.inf"))), rename);

        window->close();
        EXPECT_FALSE(window->isVisible());
        window->show();
        userPicks(other);
        EXPECT_EQ(ui.txtName->text(), QStringLiteral("Other"));
        EXPECT_TRUE(dialogs.saveQuestions.empty());
    }
}

// A new name typed in the Folder box is an unsaved change that a pick, "Update from
// Attributes" or a failed save no longer drops; the question says that Save renames.
TEST_F(UnsavedEditsTest, ANameTypedInTheFolderBoxIsKeptAndAskedAbout) {
    window->selFrame(NamePage);
    ui.txtFolder->setFocus();
    ui.txtFolder->selectAll();
    QTest::keyClicks(ui.txtFolder, QStringLiteral("Gravel"));
    QTest::mouseClick(ui.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(ui.txtFolder->text(), QStringLiteral("Gravel"));

    dialogs.saveAnswers = {Answer::Cancel};
    userPicks(other);
    EXPECT_EQ(dialogs.saveQuestions,
              std::vector<QString>{question + QStringLiteral("\n\nSave will also rename the "
                                                             "track to Gravel.")});
    EXPECT_EQ(ui.txtFolder->text(), QStringLiteral("Gravel"));

    dialogs.saveAnswers = {Answer::Save};
    userPicks(other);
    EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("Gravel/Gravel.inf"))));
    EXPECT_FALSE(QFileInfo::exists(toy));
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Other"));
    EXPECT_EQ(ui.txtFolder->text(), QStringLiteral("Other"));
}

// Save answered on a pick's question: the pages show the picked track and the browser shows
// and highlights its folder, not the saved one.
TEST_F(UnsavedEditsTest, SaveOnAPicksQuestionLeavesTheBrowserOnThePick) {
    editWorldLight();
    dialogs.saveAnswers = {Answer::Save};
    userPicks(other);
    EXPECT_TRUE(toyFile().contains("WORLDRGBPER\t100"));
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Other"));
    EXPECT_EQ(ui.fbMain->selectedItem, other);
    EXPECT_EQ(ui.fbMain->Path(), root.path());
    ASSERT_NE(ui.fbMain->objDir->currentItem(), nullptr);
    EXPECT_EQ(ui.fbMain->objDir->currentItem()->text(), other);
}

// Escape on the question a drive choice raised: the chooser and the list go back to the
// loaded track's folder, which stays the one edited.
TEST_F(UnsavedEditsTest, CancelOnADriveChoicesQuestionPutsTheBrowserBack) {
    editWorldLight();
    QComboBox* drives = ui.fbMain->objDrive;
    const QString drive = drives->currentText();
    const int slash = drives->findText(QStringLiteral("/"));
    ASSERT_GE(slash, 0);
    dialogs.saveAnswers = {Answer::Cancel};
    drives->setCurrentIndex(slash);
    emit drives->activated(slash);
    EXPECT_EQ(dialogs.saveQuestions, std::vector<QString>{question});
    EXPECT_EQ(ui.fbMain->Path(), root.path());
    EXPECT_EQ(drives->currentText(), drive);
    ASSERT_NE(ui.fbMain->objDir->currentItem(), nullptr);
    EXPECT_EQ(ui.fbMain->objDir->currentItem()->text(), toy);
    EXPECT_EQ(ui.fbMain->selectedItem, toy);
    EXPECT_EQ(value("worldrgbper"), "100");
}

} // namespace
} // namespace trackloom
