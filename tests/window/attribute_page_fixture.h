// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "attribute_menu.h"
#include "window_fixture.h"

#include <QMenu>

namespace trackloom {

// The Attributes page of a shown window, driven through the real mouse path: every click goes
// to the window system and reaches the list's viewport as it would from a user.
class AttributePageTest : public WindowTest {
  protected:
    void TearDown() override;

  public:
    // Reads a track holding these lines and shows the Attributes page.
    void showTrack(const QByteArray& lines);

    QWidget* viewport() const { return ui.listviewAttr->viewport(); }
    int rowCount() const { return ui.attributeRows->rowCount(); }
    // The middle of a row's Label cell, scrolled into view; viewport coordinates.
    QPoint rowPoint(int row) const;
    // Whether the rows leave part of the list empty below them.
    bool roomBelowRows() const;
    // A point of the list's empty part, under the last row.
    QPoint belowRows() const;
    void click(Qt::MouseButton button, QPoint at);
    void doubleClick(QPoint at);

    // The pop-up open now, or null.
    static QMenu* openMenu();
    // Waits a bounded time for a pop-up to open.
    static QMenu* waitForMenu();
    static void closeMenu();
    // Right-clicks the row and clicks the entry (editValue, editName, newLabel, delLabel) in the
    // menu that opens.
    ::testing::AssertionResult choose(int row, const char* entry);

    // The selected row, or -1.
    int selectedRow() const;
};

} // namespace trackloom
