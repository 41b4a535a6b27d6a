// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_list.h"

#include "folder_paths.h"
#include "path_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace trackloom {

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the same height, which keeps a list of thousands of folders quick to lay out.
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { emit openRequested(item->text()); });
}

void FolderList::mousePressEvent(QMouseEvent* event) {
    // Only the left button highlights, so the highlight never moves without a pick.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QListWidgetItem* hit = itemAt(event->position().toPoint());
    QListWidget::mousePressEvent(event);
    // The second press of a double click arrives as a double click event, not here, so a double
    // click picks once.
    if (hit != nullptr && hit == currentItem()) {
        emit highlightedByUser(hit->text());
    }
}

void FolderList::mouseMoveEvent(QMouseEvent* event) {
    const QListWidgetItem* before = currentItem();
    QListWidget::mouseMoveEvent(event);
    reportMovedHighlight(before);
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) ||
        (event->key() == Qt::Key_Up && event->modifiers() == Qt::AltModifier)) {
        emit upRequested();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (currentItem() != nullptr) {
            emit openRequested(currentItem()->text());
        }
        event->accept();
        return;
    }
    const QListWidgetItem* before = currentItem();
    QListWidget::keyPressEvent(event);
    reportMovedHighlight(before);
}

void FolderList::keyboardSearch(const QString& search) {
    // Letters typed in quick succession extend one search, as in Qt's own lists.
    const bool continuing = !search.isEmpty() && sinceLastTyped.isValid() &&
                            sinceLastTyped.elapsed() <= QApplication::keyboardInputInterval();
    sinceLastTyped.start();
    typed = continuing ? typed + search : search;
    if (typed.isEmpty() || count() == 0) {
        return;
    }
    // A new search, or one letter typed again and again, starts after the highlighted entry, so
    // repeating a letter steps through the names that begin with it. The root has no name: a
    // full path is never what the user types.
    const bool oneLetterRepeated = typed.count(typed.back()) == typed.size();
    const QString wanted = oneLetterRepeated ? QString(typed.back()) : typed;
    const bool stepPast = currentRow() >= 0 && (!continuing || oneLetterRepeated);
    const int first = stepPast ? currentRow() + 1 : std::max(currentRow(), 0);
    for (int step = 0; step < count(); ++step) {
        const int row = (first + step) % count();
        const QString name = shownPath(folderNameOf(item(row)->text()));
        if (name.startsWith(wanted, Qt::CaseInsensitive)) {
            setCurrentRow(row);
            return;
        }
    }
}

QItemSelectionModel::SelectionFlags FolderList::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* /*event*/) const {
    // Whatever the modifier keys, one entry is highlighted: the current one.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void FolderList::reportMovedHighlight(const QListWidgetItem* before) {
    const QListWidgetItem* after = currentItem();
    if (after != nullptr && after != before) {
        emit highlightedByUser(after->text());
    }
}

} // namespace trackloom
