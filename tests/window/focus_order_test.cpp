// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTreeView>

namespace trackloom {
namespace {

// Loads a track with three labels and activates the window, so QApplication::focusWidget reports
// the focus that Tab moves.
class FocusOrderTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        pickTrackWith("NAME\t'Dunes by Ada'\r\nWORLDRGBPER\t50\r\nFARCLIP\t900\r\n");
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The names of the controls Tab visits from the folder list until it comes back to it.
    std::vector<std::string> tabCycle() {
        // Starts on the folder list and records each control Tab reaches; 40 presses stop a cycle
        // that never returns, and a lost focus is recorded and ends the walk.
        ui.fbMain->objDir->setFocus(Qt::TabFocusReason);
        std::vector<std::string> visited;
        for (int presses = 0; presses < 40; ++presses) {
            QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr) {
                visited.emplace_back("(no focus)");
                break;
            }
            QTest::keyClick(focused, Qt::Key_Tab);
            QWidget* next = QApplication::focusWidget();
            visited.push_back(next == nullptr ? "(no focus)" : next->objectName().toStdString());
            if (next == ui.fbMain->objDir) {
                break;
            }
        }
        return visited;
    }
};

// The page buttons are one exclusive group: like option buttons, Tab stops on the checked one
// and the arrow keys move within the group.
TEST_F(FocusOrderTest, TabVisitsTheControlsInTheOrderTheyAreDrawnOnEveryPage) {
    // After the page's controls, Tab passes the bottom buttons and the drive box and ends back on
    // the folder list.
    const std::vector<std::string> bottomButtons = {"cmdSave", "cmdUpdate", "cmdAbout",
                                                    "cmdExit", "objDrive",  "objDir"};
    const std::vector<std::vector<std::string>> pageControls = {
        {"txtName", "txtAuthor", "txtFolder"},
        {"editSld(2)", "editSld(3)", "editSld(4)"},
        {"editSld(0)", "editSld(1)", "Command1", "editNumeric(0)", "editNumeric(1)"},
        {"listviewAttr"}};
    for (std::size_t page = 0; page < pageControls.size(); ++page) {
        // Clicking a page button checks it, so Tab's first stop is that button, followed only by
        // the controls of the page it shows.
        ui.optFrames[page]->click();
        std::vector<std::string> expected = {ui.optFrames[page]->objectName().toStdString()};
        expected.insert(expected.end(), pageControls[page].begin(), pageControls[page].end());
        expected.insert(expected.end(), bottomButtons.begin(), bottomButtons.end());
        EXPECT_EQ(tabCycle(), expected) << "on page " << page;
    }
}

TEST_F(FocusOrderTest, BothListsTakeTabAndShowWhereTheyStandWhenTheyGetIt) {
    ui.optFrames[3]->click();
    QListWidget* folders = ui.fbMain->objDir;
    QTreeView* attributes = ui.listviewAttr;
    EXPECT_TRUE(folders->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(attributes->focusPolicy() & Qt::TabFocus);

    // Setting the path to the selected item gives the folder list an entry to make current when
    // Tab brings focus to it.
    ui.fbMain->setPath(ui.fbMain->selectedItem);
    ui.cmdExit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.cmdExit, Qt::Key_Tab);
    QTest::keyClick(ui.fbMain->objDrive, Qt::Key_Tab);
    ASSERT_TRUE(folders->hasFocus());
    ASSERT_NE(folders->currentItem(), nullptr);
    EXPECT_EQ(folders->currentItem()->text(), ui.fbMain->Path());

    // The attribute list starts with no current row; Backtab from Save must focus it and make row
    // 0 current.
    ASSERT_FALSE(attributes->currentIndex().isValid());
    ui.cmdSave->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.cmdSave, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(attributes->hasFocus());
    EXPECT_EQ(attributes->currentIndex().row(), 0);
}

} // namespace
} // namespace trackloom
