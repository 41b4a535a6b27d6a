// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_page_fixture.h"
#include "entry_lists.h"
#include "inf_entry.h"

namespace trackloom {
namespace {

class AttributeKeysTest : public AttributePageTest {
  protected:
    // Clicks the row, asserts that it became the selected one, then focuses the list so that later
    // key presses reach it; a failed ASSERT here leaves only this helper, so the calling test
    // carries on.
    void selectRow(int row) {
        click(Qt::LeftButton, rowPoint(row));
        ASSERT_EQ(selectedRow(), row);
        ui.listviewAttr->setFocus();
    }
    // Sends one press and release of the key, with the given modifiers, to the list view.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(ui.listviewAttr, key, modifiers);
    }
    // Keeps only the text of each recorded prompt, in the order asked, so tests compare what was
    // asked without the default answers.
    QStringList prompts() const {
        QStringList asked;
        for (const auto& prompt : dialogs.prompts) {
            asked << prompt.text;
        }
        return asked;
    }
};

TEST_F(AttributeKeysTest, MenuKeyAndShiftF10OpenTheMenuUnderTheSelectedRow) {
    showTrack("ALPHA 1\r\nBETA 2\r\n");
    ui.listviewAttr->setFocus();
    press(Qt::Key_Menu);
    EXPECT_EQ(openMenu(), nullptr) << "no row is selected";

    // Both keyboard ways of asking for a context menu must behave alike, so one loop runs the same
    // checks for each.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        // Closes the menu from the previous pass so that the next key press goes to the list.
        closeMenu();
        selectRow(1);
        press(key, modifiers);
        QMenu* menu = waitForMenu();
        ASSERT_EQ(menu, ui.ctxListView);
        const QRect row = ui.listviewAttr->visualRect(ui.attributeRows->index(1, 0));
        // From the keyboard the menu is placed at the bottom-left corner of row 1, mapped from
        // viewport to global coordinates, so it sits just under the row rather than at the mouse.
        EXPECT_EQ(menu->pos(), ui.listviewAttr->viewport()->mapToGlobal(row.bottomLeft()));
        // Opened from the keyboard, the menu starts on its first entry.
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_EQ(menu->activeAction()->objectName(), QStringLiteral("editValue"));
    }
}

// Tab into the list selects its current row, the first when there is none, so that Return acts
// at once.
TEST_F(AttributeKeysTest, TabIntoTheListSelectsItsCurrentRow) {
    showTrack("ALPHA 1\r\nBETA 2\r\nGAMMA 3\r\n");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ui.listviewAttr->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(selectedRow(), 0);
    dialogs.promptAnswers = {QStringLiteral("10")};
    press(Qt::Key_Return);
    EXPECT_EQ(prompts(), QStringList({"New value for ALPHA?"}));

    ui.cmdSave->setFocus(Qt::TabFocusReason);
    // The selection is emptied but row 2 stays current, because NoUpdate moves the current index
    // without selecting; a backward Tab must then select row 2, not the first row.
    ui.listviewAttr->selectionModel()->clearSelection();
    ui.listviewAttr->selectionModel()->setCurrentIndex(ui.attributeRows->index(2, 0),
                                                       QItemSelectionModel::NoUpdate);
    ui.listviewAttr->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(selectedRow(), 2);
}

// The keypad's Enter edits the value as Return does.
TEST_F(AttributeKeysTest, ReturnEnterF2AndDeleteActOnTheSelectedRow) {
    showTrack("ALPHA 1\r\nBETA 2\r\n");
    selectRow(1);
    // The answers are used in order: Return sets 20, keypad Enter sets 30, and F2 renames BETA to
    // gamma.
    dialogs.promptAnswers = {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("gamma")};
    press(Qt::Key_Return);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    press(Qt::Key_F2);
    EXPECT_EQ(prompts(),
              QStringList({"New value for BETA?", "New value for BETA?", "New label for BETA?"}));
    // BETA's value ends at 30, and the label answer gamma is stored upper-cased as GAMMA.
    EXPECT_EQ(state.infEntries, std::vector<infEntry>({{"ALPHA", "1", ""}, {"GAMMA", "30", ""}}));

    // Delete asks nothing and removes the selected row.
    press(Qt::Key_Delete);
    EXPECT_EQ(state.infEntries, std::vector<infEntry>({{"ALPHA", "1", ""}}));
    EXPECT_TRUE(rowsEqualTable());
}

TEST_F(AttributeKeysTest, ReturnOnASingleRowDoesNothingAsADoubleClick) {
    showTrack("ALPHA 1\r\n");
    selectRow(0);
    dialogs.promptAnswers = {QStringLiteral("20")};
    press(Qt::Key_Return);
    // The queued answer stays unused: with one row Return asks no prompt, just as a double-click
    // on the only row does.
    EXPECT_TRUE(dialogs.prompts.empty());
    EXPECT_EQ(state.infEntries, std::vector<infEntry>({{"ALPHA", "1", ""}}));
}

TEST_F(AttributeKeysTest, InsertAddsALabelAlsoToAnEmptyList) {
    // A comment-only track gives a list with no rows and nothing selected.
    showTrack("; only a comment\r\n");
    ui.listviewAttr->setFocus();
    dialogs.promptAnswers = {QStringLiteral("sky")};
    // Insert needs no selected row, since the prompt names the new row itself.
    press(Qt::Key_Insert);
    EXPECT_EQ(prompts(), QStringList({"New label's label?"}));
    // The label is stored upper-cased, with an empty value and comment.
    EXPECT_EQ(state.infEntries, std::vector<infEntry>({{"SKY", "", ""}}));
    EXPECT_TRUE(rowsEqualTable());
}

} // namespace
} // namespace trackloom
