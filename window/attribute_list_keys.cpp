// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_list_keys.h"

#include "attribute_menu.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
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
    case QEvent::FocusIn:
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            selectCurrentRow();
            sayCurrentRowLater();
            break;
        // Back from the pop-up menu, whose entry a screen reader took for the focus.
        case Qt::PopupFocusReason:
            sayCurrentRowLater();
            break;
        default:
            break;
        }
        return false;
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

void AttributeListKeys::selectCurrentRow() {
    if (rowSelected() || list_.model()->rowCount() == 0) {
        return;
    }
    const QModelIndex current = list_.currentIndex();
    const QModelIndex row = list_.model()->index(current.isValid() ? current.row() : 0, 0);
    list_.selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
    list_.scrollTo(row);
}

// Qt tells assistive technology of the list's focus after the list was told of it, so the row
// would be heard of first and then lost behind the list as a whole; the row is said once more
// when that is over.
void AttributeListKeys::sayCurrentRowLater() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!QAccessible::isActive() || !list_.hasFocus()) {
                return;
            }
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&list_);
            QAccessibleInterface* row = list != nullptr ? list->focusChild() : nullptr;
            if (row != nullptr) {
                QAccessibleEvent focus(row, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        },
        Qt::QueuedConnection);
}

void AttributeListKeys::openMenuUnderSelectedRow() {
    if (!rowSelected()) {
        return;
    }
    const QModelIndex row = list_.selectionModel()->selectedRows().first();
    list_.scrollTo(row);
    menu_.popup(list_.viewport()->mapToGlobal(list_.visualRect(row).bottomLeft()));
    for (QAction* entry : menu_.actions()) {
        if (!entry->isSeparator() && entry->isEnabled() && entry->isVisible()) {
            menu_.setActiveAction(entry);
            break;
        }
    }
}

} // namespace trackloom
