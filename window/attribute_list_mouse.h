// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>

class QMouseEvent;
class QTreeView;

namespace trackloom {

class AttributeMenu;

// Gives the Attributes page's list its mouse handling: every press keeps its button as the last
// one, a click on a row opens the pop-up menu when that button was the right one, and a double
// click anywhere in the list edits the selected row's value. It watches the list's viewport,
// where the mouse events arrive; the view's own handling of each event (selecting the row under
// a press) still runs.
class AttributeListMouse : public QObject {
    Q_OBJECT

  public:
    AttributeListMouse(QTreeView& list, AttributeMenu& menu);

    // The button of the last press inside the list: 1 left, 2 right, 4 middle; 0 before any.
    int lastButton() const { return lastButton_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool mouseDown(const QMouseEvent& event);
    void mouseUp(const QMouseEvent& event);
    void itemClick(const QPoint& at);
    bool dblClick(const QMouseEvent& event);

    QTreeView& list_;
    AttributeMenu& menu_;
    int lastButton_ = 0;
    Qt::MouseButton pressButton_ = Qt::NoButton;
    QPoint pressPosition_;
    QPersistentModelIndex pressedRow_;
};

} // namespace trackloom
