// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_page_fixture.h"

#include <QApplication>

namespace trackloom {

namespace {

// Bound, in milliseconds, on each wait for a pop-up to open or to close, so a menu that never
// comes fails the check instead of hanging the test.
constexpr int menuWaitMs = 2000;

} // namespace

void AttributePageTest::TearDown() {
    // Any pop-up still open, for example after a failed check inside choose, is closed before the
    // base fixture tears the window down.
    closeMenu();
    WindowTest::TearDown();
}

void AttributePageTest::showTrack(const QByteArray& lines) {
    pickTrackWith(lines);
    window->selFrame(3);
    // Lets the events queued by the page switch run before a test measures rows or clicks on them.
    QApplication::processEvents();
}

QPoint AttributePageTest::rowPoint(int row) const {
    const QModelIndex index = ui.attributeRows->index(row, AttributeListModel::LabelColumn);
    // scrollTo has to come first: visualRect of a row scrolled out of sight lies outside the
    // viewport, and a click there would miss it.
    ui.listviewAttr->scrollTo(index);
    return ui.listviewAttr->visualRect(index).center();
}

namespace {

constexpr int gapBelowRows = 10;

// Bottom edge of the last row in viewport coordinates, after scrolling it into view; 0 for an
// empty model, so belowRows then picks y = 10.
int lastRowBottom(const WindowControls& window) {
    const int rows = window.attributeRows->rowCount();
    if (rows == 0) {
        return 0;
    }
    const QModelIndex last = window.attributeRows->index(rows - 1, AttributeListModel::LabelColumn);
    window.listviewAttr->scrollTo(last);
    return window.listviewAttr->visualRect(last).bottom();
}

} // namespace

bool AttributePageTest::roomBelowRows() const {
    // For example, a last row ending at 85 in a viewport 200 high gives 95 < 200, so there is
    // room.
    return lastRowBottom(ui) + gapBelowRows < viewport()->height();
}

QPoint AttributePageTest::belowRows() const {
    const QPoint below(20, lastRowBottom(ui) + gapBelowRows);
    // These EXPECTs report a point that falls past the viewport or onto a row, but still return it
    // so the test goes on.
    EXPECT_LT(below.y(), viewport()->height()) << "the rows fill the whole list";
    EXPECT_FALSE(ui.listviewAttr->indexAt(below).isValid());
    return below;
}

void AttributePageTest::click(Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(viewport(), button, Qt::NoModifier, at);
}

void AttributePageTest::doubleClick(QPoint at) {
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

QMenu* AttributePageTest::openMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QMenu* AttributePageTest::waitForMenu() {
    // openMenu is asked again after the wait because qWaitFor only reports whether the condition
    // came true.
    return QTest::qWaitFor([] { return openMenu() != nullptr; }, menuWaitMs) ? openMenu() : nullptr;
}

void AttributePageTest::closeMenu() {
    // Loops because closing one pop-up can leave another one active; it stops once no pop-up is
    // active.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

::testing::AssertionResult AttributePageTest::choose(int row, const char* entry) {
    click(Qt::RightButton, rowPoint(row));
    QMenu* menu = waitForMenu();
    if (menu == nullptr) {
        return ::testing::AssertionFailure() << "no menu opened on row " << row;
    }
    // findChild matches the object name, so entry must be the QAction's objectName and not its
    // shown text.
    auto* action = menu->findChild<QAction*>(QString::fromLatin1(entry));
    if (action == nullptr) {
        return ::testing::AssertionFailure() << "the menu has no entry " << entry;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    // A menu that stays open would take the next click, so the choice only counts once it has
    // closed.
    if (!QTest::qWaitFor([] { return openMenu() == nullptr; }, menuWaitMs)) {
        return ::testing::AssertionFailure() << "the menu stayed open after " << entry;
    }
    return ::testing::AssertionSuccess();
}

int AttributePageTest::selectedRow() const {
    const QModelIndexList selected = ui.listviewAttr->selectionModel()->selectedRows();
    // Gives only the first of several selected rows, in selectedRows order.
    return selected.isEmpty() ? -1 : selected.first().row();
}

} // namespace trackloom
