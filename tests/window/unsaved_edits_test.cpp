#include "window_fixture.h"

#include <QFile>
#include <QListWidget>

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

    // A click on the folder's entry in the browser's list, which shows the folder of tracks.
    void userPicks(const QString& folder) {
        ui.fbMain->setPath(root.path());
        QListWidget* list = ui.fbMain->objDir;
        const auto items = list->findItems(folder, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << folder.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.first()).center());
    }

    void editWorldLight() {
        window->selFrame(1);
        ui.editSld[2]->setFocus();
        QTest::keyClick(ui.editSld[2], Qt::Key_End);
        ASSERT_EQ(value("worldrgbper"), "100");
    }

    // Adds a letter to the author; returns the NAME value it makes.
    std::string editAuthor() {
        ui.txtAuthor->setFocus();
        ui.txtAuthor->end(false);
        QTest::keyClicks(ui.txtAuthor, QStringLiteral("x"));
        return value("name");
    }

    QByteArray toyFile() const {
        QFile file(toy + QStringLiteral("/Toy.inf"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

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

} // namespace
} // namespace trackloom
