// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a track from the find box in the real window: it is a pick like any other, so unsaved
// edits are asked about first and the answer is kept.
#include "track_find_box.h"
#include "window_fixture.h"

#include <QFile>
#include <QListView>
#include <QListWidget>

namespace trackloom {
namespace {

using Answer = Dialogs::SaveAnswer;

// Toy, in the folder the browser shows, is loaded; Dunes lies a folder further down, where only
// the find box reaches it from there.
class FindTrackTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        toy = makeTrack(QStringLiteral("Toy"), "NAME 'Toy'\r\nWORLDRGBPER 40\r\n");
        dunes = makeFolder(QStringLiteral("Pack/Dunes"));
        QFile file(dunes + QStringLiteral("/Dunes.inf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("NAME 'Dunes by Zed'\r\n");
        file.close();
        ui.fbMain->setPath(root.path());
        ui.fbMain->selectedItem = toy;
        window->loadTrack(toy);
        ASSERT_EQ(ui.txtName->text(), QStringLiteral("Toy"));
    }

    // Ctrl+F where the keyboard is, the author typed, Return once the search is over.
    void findAndOpenDunes() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window.get(), Qt::Key_F,
                        Qt::ControlModifier);
        TrackFindBox& find = *ui.fbMain->findBox;
        ASSERT_TRUE(find.isVisible());
        QTest::keyClicks(find.txtFind, QStringLiteral("zed"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !find.index->building(); }, 5000));
        ASSERT_EQ(find.lstFound->model()->rowCount(), 1);
        ASSERT_EQ(find.lstFound->currentIndex().data(Qt::UserRole).toString(), dunes);
        QTest::keyClick(find.txtFind, Qt::Key_Return);
        EXPECT_FALSE(find.isVisible());
    }

    QByteArray toyFile() const { return fileBytes(toy + QStringLiteral("/Toy.inf")); }

    QString highlighted() const {
        const QListWidgetItem* item = ui.fbMain->objDir->currentItem();
        return item != nullptr ? item->text() : QString();
    }

    QString toy;
    QString dunes;
};

TEST_F(FindTrackTest, WithoutEditsTheFoundTrackOpensAtOnce) {
    findAndOpenDunes();
    EXPECT_TRUE(dialogs.saveQuestions.empty());
    EXPECT_EQ(ui.fbMain->Path(), root.filePath(QStringLiteral("Pack")));
    EXPECT_EQ(highlighted(), dunes);
    EXPECT_EQ(ui.fbMain->selectedItem, dunes);
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Dunes"));
    EXPECT_EQ(ui.txtAuthor->text(), QStringLiteral("Zed"));
}

TEST_F(FindTrackTest, WithUnsavedEditsTheQuestionComesFirstAndItsAnswerIsKept) {
    const QByteArray before = toyFile();
    for (const Answer answer : {Answer::Cancel, Answer::Discard, Answer::Save}) {
        SCOPED_TRACE(static_cast<int>(answer));
        ui.fbMain->setPath(root.path());
        ui.fbMain->selectedItem = toy;
        window->loadTrack(toy);
        const std::string edited = editAuthor();
        dialogs.saveQuestions.clear();
        dialogs.saveAnswers = {answer};
        findAndOpenDunes();
        EXPECT_EQ(dialogs.saveQuestions, std::vector<QString>{QStringLiteral(
                                             "Save the changes to Toy.inf before closing it?")});
        if (answer == Answer::Cancel) {
            // The edited track stays, and the browser shows it again.
            EXPECT_EQ(ui.fbMain->selectedItem, toy);
            EXPECT_EQ(value("name"), edited);
            EXPECT_EQ(highlighted(), toy);
        } else {
            EXPECT_EQ(ui.fbMain->selectedItem, dunes);
            EXPECT_EQ(ui.fbMain->Path(), root.filePath(QStringLiteral("Pack")));
            EXPECT_EQ(highlighted(), dunes);
            EXPECT_EQ(ui.txtName->text(), QStringLiteral("Dunes"));
        }
        EXPECT_EQ(toyFile().contains(QByteArray::fromStdString(edited)), answer == Answer::Save);
        EXPECT_EQ(toyFile() == before, answer != Answer::Save);
    }
}

} // namespace
} // namespace trackloom
