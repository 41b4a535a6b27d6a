// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_page_fixture.h"

namespace trackloom {
namespace {

using AttributeMouseTest = AttributePageTest;

// The mouse actions a step can perform; perform maps each one to the fixture's click or
// doubleClick.
enum class Gesture { LeftClick, RightClick, MiddleClick, DoubleClick };
// Row number that stands for the point below the last row, or anywhere in an empty list, as given
// by belowRows().
constexpr int belowTheRows = -1;

struct Step {
    Gesture gesture;
    int row; // or belowTheRows
};

// One scenario: the track text shown, the gestures done in order, and the state expected after the
// last one.
struct MouseCase {
    const char* name;
    QByteArray lines;
    std::vector<Step> steps;
    bool menuOpens;
    // Expected ui.listMouse->lastButton() after the steps, as a Qt::MouseButton value: 1 for left,
    // 2 for right, 4 for middle; a double-click counts as left.
    int lastButton;
    int selectedRow; // -1: none
    // Texts of the prompts expected, in the order asked.
    QStringList prompts;
};

// Lets GoogleTest print a case by its name instead of dumping its bytes.
void PrintTo(const MouseCase& c, std::ostream* out) {
    *out << c.name;
}

const QByteArray twoRows = "ALPHA 1\r\nBETA 2\r\n";
const QByteArray oneRow = "ALPHA 1\r\n";
// Holds only a comment line, so the list has no rows.
const QByteArray noRows = "; only a comment\r\n";

class MouseRules : public AttributeMouseTest, public ::testing::WithParamInterface<MouseCase> {
  protected:
    void perform(const Step& step) {
        // Steps aimed below the rows use belowRows(); the others use the point of the given row.
        const QPoint at = step.row == belowTheRows ? belowRows() : rowPoint(step.row);
        switch (step.gesture) {
        case Gesture::LeftClick:
            click(Qt::LeftButton, at);
            break;
        case Gesture::RightClick:
            click(Qt::RightButton, at);
            break;
        case Gesture::MiddleClick:
            click(Qt::MiddleButton, at);
            break;
        case Gesture::DoubleClick:
            doubleClick(at);
            break;
        }
    }
};

TEST_P(MouseRules, MenuAndDoubleClickFollowTheLastPress) {
    const MouseCase& c = GetParam();
    // A fresh fixture has recorded no press yet.
    EXPECT_EQ(ui.listMouse->lastButton(), 0);
    showTrack(c.lines);
    // Copied before the steps so that any change to the table can be caught at the end.
    const auto entriesBefore = state.infEntries;

    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        // A menu left open by an earlier step would take the next click.
        closeMenu();
        perform(c.steps[i]);
    }

    // Together these two checks say that a menu that should open is ctxListView, and that
    // otherwise no menu at all is open.
    EXPECT_EQ(openMenu() == ui.ctxListView, c.menuOpens);
    EXPECT_EQ(openMenu() != nullptr, c.menuOpens);
    // Only the last press counts: in LeftClickAfterRightClick the right click and then the left
    // click leave 1.
    EXPECT_EQ(ui.listMouse->lastButton(), c.lastButton);
    EXPECT_EQ(selectedRow(), c.selectedRow);
    QStringList prompts;
    for (const auto& prompt : dialogs.prompts) {
        prompts << prompt.text;
    }
    EXPECT_EQ(prompts, c.prompts);
    // Every prompt here is cancelled, so nothing may change.
    EXPECT_EQ(state.infEntries, entriesBefore);
}

using G = Gesture;

// The cases encode the rules. A right-click on a row selects it and opens the menu; below the rows
// it opens nothing and keeps the selection. A double-click prompts for a value only when there are
// two or more rows, and below the rows it acts on the selected row. DoubleClickBelowTwoRows shows
// this: a left click on row 0, then a double-click below, asks for ALPHA. The lambda names each
// test after its case, so the names must stay unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    AttributeMouseTest, MouseRules,
    ::testing::Values(
        MouseCase{"RightClickOnRow", twoRows, {{G::RightClick, 1}}, true, 2, 1, {}},
        MouseCase{
            "RightClickBelowTheRows", twoRows, {{G::RightClick, belowTheRows}}, false, 2, -1, {}},
        MouseCase{
            "RightClickOnEmptyList", noRows, {{G::RightClick, belowTheRows}}, false, 2, -1, {}},
        MouseCase{"RightClickBelowKeepsTheSelectedRow",
                  twoRows,
                  {{G::LeftClick, 0}, {G::RightClick, belowTheRows}},
                  false,
                  2,
                  0,
                  {}},
        MouseCase{"LeftClickAfterRightClick",
                  twoRows,
                  {{G::RightClick, 0}, {G::LeftClick, 1}},
                  false,
                  1,
                  1,
                  {}},
        MouseCase{"RightClickAfterLeftClick",
                  twoRows,
                  {{G::LeftClick, 1}, {G::RightClick, 0}},
                  true,
                  2,
                  0,
                  {}},
        MouseCase{"MiddleClickOnRow", twoRows, {{G::MiddleClick, 1}}, false, 4, 1, {}},
        MouseCase{
            "DoubleClickOnEmptyList", noRows, {{G::DoubleClick, belowTheRows}}, false, 1, -1, {}},
        MouseCase{"DoubleClickOnTheOnlyRow", oneRow, {{G::DoubleClick, 0}}, false, 1, 0, {}},
        MouseCase{"DoubleClickBelowTheOnlyRow",
                  oneRow,
                  {{G::LeftClick, 0}, {G::DoubleClick, belowTheRows}},
                  false,
                  1,
                  0,
                  {}},
        MouseCase{"DoubleClickOnRowOfTwo",
                  twoRows,
                  {{G::DoubleClick, 1}},
                  false,
                  1,
                  1,
                  {QStringLiteral("New value for BETA?")}},
        MouseCase{"DoubleClickBelowTwoRows",
                  twoRows,
                  {{G::LeftClick, 0}, {G::DoubleClick, belowTheRows}},
                  false,
                  1,
                  0,
                  {QStringLiteral("New value for ALPHA?")}},
        MouseCase{"DoubleClickBelowTwoRowsWithNoneSelected",
                  twoRows,
                  {{G::DoubleClick, belowTheRows}},
                  false,
                  1,
                  -1,
                  {}},
        MouseCase{"RightClickThenDoubleClickOnRow",
                  twoRows,
                  {{G::RightClick, 0}, {G::DoubleClick, 1}},
                  false,
                  1,
                  1,
                  {QStringLiteral("New value for BETA?")}}),
    [](const ::testing::TestParamInfo<MouseCase>& param) { return std::string(param.param.name); });

TEST_F(AttributeMouseTest, MenuOpensAtTheMouseWithItsEntriesInOrder) {
    showTrack(twoRows);
    const QPoint at = rowPoint(1);
    // A right-click places the menu at the clicked point mapped to global coordinates, unlike the
    // keyboard, which puts it under the row.
    click(Qt::RightButton, at);
    QMenu* menu = waitForMenu();
    ASSERT_EQ(menu, ui.ctxListView);
    EXPECT_EQ(menu->objectName(), QStringLiteral("ctxListView"));
    EXPECT_EQ(menu->pos(), viewport()->mapToGlobal(at));
    EXPECT_EQ(menu->font(), window->font());

    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // Each entry is logged as objectName=text, and a separator as objectName=-, so order and
        // labels are checked in one comparison.
        entries << action->objectName() + QLatin1Char('=') +
                       (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(entries, QStringList({"editValue=Edit Value", "editName=Edit Label", "sep1=-",
                                    "newLabel=New Label", "delLabel=Delete Label"}));
}

TEST_F(AttributeMouseTest, EveryRightClickOnARowOpensTheMenuAgain) {
    showTrack(twoRows);
    // The repeated 1 checks that a right-click on the row already selected also reopens the menu.
    for (const int row : {0, 1, 1, 0}) {
        SCOPED_TRACE(row);
        // Closes the previous menu first, since an open menu would take the next click.
        closeMenu();
        click(Qt::RightButton, rowPoint(row));
        EXPECT_NE(waitForMenu(), nullptr);
        EXPECT_EQ(selectedRow(), row);
    }
}

} // namespace
} // namespace trackloom
