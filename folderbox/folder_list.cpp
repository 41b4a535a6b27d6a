#include "folder_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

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
