// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_list_mouse.h"

#include "attribute_menu.h"

#include <QMouseEvent>
#include <QTreeView>

namespace trackloom {

namespace {

// Qt's button codes for these three are the ones lastButton keeps.
static_assert(Qt::LeftButton == 1 && Qt::RightButton == 2 && Qt::MiddleButton == 4);
constexpr int rightButton = Qt::RightButton;

} // namespace

AttributeListMouse::AttributeListMouse(QTreeView& list, AttributeMenu& menu)
    : QObject(list.viewport()), list_(list), menu_(menu) {
    setObjectName(QStringLiteral("listviewAttrMouse"));
    list.viewport()->installEventFilter(this);
    // The view reports a press on a row after it has selected that row. A right press is an
    // item click at once, as the list has always reported it, so the menu opens over the row
    // just selected.
    connect(&list, &QAbstractItemView::pressed, this, [this] {
        if (pressButton_ == Qt::RightButton) {
            itemClick(pressPosition_);
        }
    });
}

bool AttributeListMouse::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return mouseDown(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        mouseUp(*static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::MouseButtonDblClick:
        return dblClick(*static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

// A press on the empty part of the list is kept from the view, which would drop the selected
// row there: the row stays selected for a double click below the rows.
bool AttributeListMouse::mouseDown(const QMouseEvent& event) {
    lastButton_ = static_cast<int>(event.button());
    pressButton_ = event.button();
    pressPosition_ = event.globalPosition().toPoint();
    pressedRow_ = list_.indexAt(event.position().toPoint());
    return !pressedRow_.isValid();
}

// Any other button makes an item click when it is released over the row it pressed.
void AttributeListMouse::mouseUp(const QMouseEvent& event) {
    if (event.button() != pressButton_ || pressButton_ == Qt::RightButton ||
        !pressedRow_.isValid()) {
        return;
    }
    const QModelIndex released = list_.indexAt(event.position().toPoint());
    if (released.isValid() && released.row() == pressedRow_.row()) {
        itemClick(event.globalPosition().toPoint());
    }
}

void AttributeListMouse::itemClick(const QPoint& at) {
    if (lastButton_ == rightButton) {
        menu_.popup(at);
    }
}

// Also below the rows, where the view itself reports no double click. A single row is left
// alone: the list asks for more than one.
bool AttributeListMouse::dblClick(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || list_.model()->rowCount() <= 1) {
        return false;
    }
    menu_.editValueClick();
    return true;
}

} // namespace trackloom
