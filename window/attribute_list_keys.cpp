#include "attribute_list_keys.h"

#include "attribute_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTreeView>

namespace trackloom {

AttributeListKeys::AttributeListKeys(QTreeView& list, AttributeMenu& menu)
    : QObject(&list), list_(list), menu_(menu) {
    setObjectName(QStringLiteral("listviewAttrKeys"));
    list.installEventFilter(this);
}

bool AttributeListKeys::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        return keyPress(key.key(), key.modifiers());
    }
    // The window system may turn the Menu key into a context menu request of its own.
    case QEvent::ContextMenu:
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            openMenuUnderSelectedRow();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool AttributeListKeys::keyPress(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers pressed = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && pressed == Qt::ShiftModifier)) {
        openMenuUnderSelectedRow();
        return true;
    }
    if (pressed != Qt::NoModifier) {
        return false;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (list_.model()->rowCount() > 1) {
            menu_.editValueClick();
        }
        return true;
    case Qt::Key_F2:
        menu_.editNameClick();
        return true;
    case Qt::Key_Delete:
        menu_.delLabelClick();
        return true;
    case Qt::Key_Insert:
        menu_.newLabelClick();
        return true;
    default:
        return false;
    }
}

bool AttributeListKeys::rowSelected() const {
    return !list_.selectionModel()->selectedRows().isEmpty();
}

void AttributeListKeys::openMenuUnderSelectedRow() {
    if (!rowSelected()) {
        return;
    }
    const QModelIndex row = list_.selectionModel()->selectedRows().first();
    list_.scrollTo(row);
    menu_.popup(list_.viewport()->mapToGlobal(list_.visualRect(row).bottomLeft()));
}

} // namespace trackloom
