// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_page_fixture.h"
#include "inf_entry.h"
#include "numeric_text.h"

#include <QApplication>
#include <functional>
#include <vector>

namespace trackloom {
namespace {

using Table = EntryTable;

class UndoTest : public AttributePageTest {
  protected:
    // A key as the user presses it: to the control that has the keyboard, in the active window.
    void press(QKeyCombination key) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window.get(), key.key(),
                        key.keyboardModifiers());
    }

    void typeAtEnd(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, text);
    }

    void selectRow(int row) {
        click(Qt::LeftButton, rowPoint(row));
        ui.listviewAttr->setFocus();
    }

    // The pages and the list show the table: every control as a fill would show it.
    ::testing::AssertionResult windowShowsTable() const {
        if (!rowsEqualTable()) {
            return rowsEqualTable();
        }
        for (std::size_t i = 0; i < sliderControls.size(); ++i) {
            const SliderField& field = sliderControls[i].field;
            const int shown = sliderValueFor(value(field.tag), field);
            if (ui.editSld[i]->value() != shown) {
                return ::testing::AssertionFailure() << "slider " << i << " shows "
                                                     << ui.editSld[i]->value() << ", not " << shown;
            }
        }
        for (std::size_t i = 0; i < numberBoxControls.size(); ++i) {
            const std::string stored = value(numberBoxControls[i].tag);
            const QString shown = isNumeric(stored) ? QString::fromStdString(stored) : QString();
            if (ui.editNumeric[i]->text() != shown) {
                return ::testing::AssertionFailure() << "number box " << i << " shows "
                                                     << ui.editNumeric[i]->text().toStdString();
            }
        }
        const std::string name = value("name");
        if (QStringLiteral("'%1 by %2'").arg(ui.txtName->text(), ui.txtAuthor->text()) !=
                QString::fromStdString(name) &&
            QStringLiteral("'%1'").arg(ui.txtName->text()) != QString::fromStdString(name)) {
            return ::testing::AssertionFailure()
                   << "the Name page shows " << ui.txtName->text().toStdString() << " / "
                   << ui.txtAuthor->text().toStdString() << " for " << name;
        }
        return ::testing::AssertionSuccess();
    }
};

const QKeyCombination undoKey(Qt::ControlModifier, Qt::Key_Z);
const QKeyCombination redoKeys[] = {
    QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
    QKeyCombination(Qt::ControlModifier, Qt::Key_Y)};

// Every kind of edit, undone one by one back to the table as read and redone again, with the
// keyboard in the control the user last used; after each key the table is the one that stood
// before or after that edit, and the pages and the list show it.
TEST_F(UndoTest, EveryKindOfEditIsUndoneAndRedoneInTurn) {
    showTrack("NAME 'Toy by Bob'\r\nFARCLIP 6500\r\nWORLDRGBPER 40\r\nVERTFOGSTART 10\r\n"
              "FOGCOLOR 1 2 3\r\nSKY blue\r\n");
    const Table read = state.infEntries;
    struct Edit {
        const char* name;
        std::function<void()> make;
    };
    const Edit edits[] = {
        {"typing in Name",
         [&] {
             window->selFrame(NamePage);
             typeAtEnd(ui.txtName, QStringLiteral("s"));
         }},
        {"a slider",
         [&] {
             window->selFrame(LightPage);
             ui.editSld[2]->setFocus();
             QTest::keyClick(ui.editSld[2], Qt::Key_PageUp);
         }},
        {"a number box",
         [&] {
             window->selFrame(FogPage);
             typeAtEnd(ui.editNumeric[0], QStringLiteral("5"));
         }},
        {"the fog colour",
         [&] {
             dialogs.colourAnswers = {QColor(10, 20, 30)};
             QTest::mouseClick(ui.Command1, Qt::LeftButton);
         }},
        {"Edit Value",
         [&] {
             window->selFrame(AttributesPage);
             dialogs.promptAnswers = {QStringLiteral("grey")};
             ASSERT_TRUE(choose(5, "editValue"));
         }},
        {"Edit Label",
         [&] {
             dialogs.promptAnswers = {QStringLiteral("HORIZON")};
             ASSERT_TRUE(choose(5, "editName"));
         }},
        {"New Label",
         [&] {
             selectRow(0);
             dialogs.promptAnswers = {QStringLiteral("EXTRA")};
             QTest::keyClick(ui.listviewAttr, Qt::Key_Insert);
         }},
        {"Delete Label, twice",
         [&] {
             selectRow(1);
             QTest::keyClick(ui.listviewAttr, Qt::Key_Delete);
         }},
        {"", [&] { QTest::keyClick(ui.listviewAttr, Qt::Key_Delete); }},
    };
    std::vector<Table> tables = {read};
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.make();
        ASSERT_NE(Table(state.infEntries), tables.back());
        tables.push_back(state.infEntries);
    }
    ASSERT_EQ(state.infEntries.size(), read.size() - 1);

    // Undo from the Name box, where Ctrl+Z would otherwise undo the box's own typing.
    window->selFrame(NamePage);
    ui.txtName->setFocus();
    for (std::size_t step = tables.size() - 1; step > 0; --step) {
        SCOPED_TRACE(step);
        press(undoKey);
        EXPECT_EQ(Table(state.infEntries), tables[step - 1]);
        EXPECT_TRUE(windowShowsTable());
    }
    press(undoKey);
    EXPECT_EQ(Table(state.infEntries), read);

    for (std::size_t step = 1; step < tables.size(); ++step) {
        SCOPED_TRACE(step);
        press(redoKeys[step % 2]);
        EXPECT_EQ(Table(state.infEntries), tables[step]);
        EXPECT_TRUE(windowShowsTable());
    }
}

// Undoing back to the table as read leaves nothing to save; a new edit after an undo drops
// what could be redone; reading a track starts the history over.
TEST_F(UndoTest, UndoingBackToTheReadTableLeavesNoEditsAndAReadClearsTheHistory) {
    const QString other = makeTrack(QStringLiteral("Other"), "NAME 'Other'\r\n");
    showTrack("WORLDRGBPER 40\r\nSKY blue\r\n");
    const QString toy = ui.fbMain->selectedItem;
    const Table read = state.infEntries;
    window->selFrame(LightPage);
    ui.editSld[2]->setFocus();
    QTest::keyClick(ui.editSld[2], Qt::Key_PageUp);
    window->selFrame(AttributesPage);
    selectRow(1);
    QTest::keyClick(ui.listviewAttr, Qt::Key_Delete);
    press(undoKey);
    press(undoKey);
    EXPECT_EQ(Table(state.infEntries), read);
    ui.fbMain->selectedItem = other;
    emit ui.fbMain->pathChange();
    EXPECT_TRUE(dialogs.saveQuestions.empty());
    EXPECT_EQ(ui.fbMain->selectedItem, other);

    // Other's history is its own: nothing of Toy's comes back.
    const Table otherRead = state.infEntries;
    press(undoKey);
    press(redoKeys[0]);
    EXPECT_EQ(Table(state.infEntries), otherRead);
    pick(toy);
    press(redoKeys[1]);
    EXPECT_EQ(Table(state.infEntries), read);
}

// After a save, undo goes on to the table as read, and that table now differs from the saved
// one; redoing to the saved table leaves nothing to save again.
TEST_F(UndoTest, UndoPastASaveCountsAsAnEditUntilRedone) {
    showTrack("WORLDRGBPER 40\r\n");
    window->selFrame(LightPage);
    ui.editSld[2]->setFocus();
    QTest::keyClick(ui.editSld[2], Qt::Key_PageUp);
    QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
    ASSERT_EQ(value("worldrgbper"), "45");
    press(undoKey);
    EXPECT_EQ(value("worldrgbper"), "40");
    EXPECT_EQ(ui.editSld[2]->value(), 40);
    dialogs.saveAnswers = {Dialogs::SaveAnswer::Cancel};
    window->close();
    EXPECT_EQ(dialogs.saveQuestions.size(), 1U);
    dialogs.saveQuestions.clear();
    press(redoKeys[1]);
    EXPECT_EQ(value("worldrgbper"), "45");
    window->close();
    EXPECT_TRUE(dialogs.saveQuestions.empty());
}

TEST_F(UndoTest, ButtonsAndKeysSayTheirShortcutsInTheirTooltips) {
    EXPECT_EQ(ui.cmdSave->toolTip(), QStringLiteral("Save and Rename (Ctrl+S)"));
    const std::pair<const char*, const char*> entries[] = {
        {"editValue", "Edit Value (Return)"},
        {"editName", "Edit Label (F2)"},
        {"newLabel", "New Label (Insert)"},
        {"delLabel", "Delete Label (Delete)"},
    };
    for (const auto& [name, tip] : entries) {
        auto* entry = ui.ctxListView->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->toolTip(), QString::fromLatin1(tip));
    }
    EXPECT_TRUE(ui.ctxListView->toolTipsVisible());
    for (const char* key : {"Shift+F10", "Ctrl+Z: Undo", "Ctrl+Shift+Z or Ctrl+Y: Redo"}) {
        EXPECT_TRUE(ui.listviewAttr->toolTip().contains(QString::fromLatin1(key))) << key;
    }
}

} // namespace
} // namespace trackloom
