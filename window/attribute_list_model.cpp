// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_list_model.h"

#include "entry_table.h"

#include "shown_text.h"

namespace trackloom {

// fillAttributeList is handed this model, so the row calls it makes arrive at the methods below
// with refilling_ set. They skip their own notifications, which would otherwise nest inside this
// reset, and the view is told once at endResetModel.
void AttributeListModel::refill(const EntryTable& entries) {
    beginResetModel();
    refilling_ = true;
    fillAttributeList(*this, entries);
    refilling_ = false;
    endResetModel();
}

// A flat table: any valid parent has no rows and no columns, as Qt requires for a table model.
int AttributeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.rows().size());
}

int AttributeListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Only display text is given; every other role is empty. Column 0 shows the label and any other
// column the value.
QVariant AttributeListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    const AttributeRow& row = rows_.rows()[static_cast<std::size_t>(index.row())];
    return shownText(index.column() == LabelColumn ? row.text.view() : row.value.view());
}

QVariant AttributeListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    return section == LabelColumn ? tr("Label") : tr("Value");
}

// Outside a refill, a clear is a full reset, since every row goes at once.
void AttributeListModel::clearRows() {
    if (refilling_) {
        rows_.clear();
        return;
    }
    beginResetModel();
    rows_.clear();
    endResetModel();
}

// The row is appended at the end. With 3 rows it is announced as new row 3, between the begin and
// end calls.
void AttributeListModel::addRow(const std::string& key, const std::string& text) {
    if (refilling_) {
        rows_.add(key, text);
        return;
    }
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    rows_.add(key, text);
    endInsertRows();
}

// Each setter gets the changed row's position, or nothing when the key is unknown, and cellChanged
// then signals only that one cell.
void AttributeListModel::setRowValue(const std::string& key, const std::string& value) {
    cellChanged(rows_.setValue(key, value), ValueColumn);
}

void AttributeListModel::setRowValueAt(std::size_t position, const std::string& value) {
    cellChanged(rows_.setValueAt(position, value), ValueColumn);
}

void AttributeListModel::setRowText(const std::string& key, const std::string& text) {
    cellChanged(rows_.setText(key, text), LabelColumn);
}

void AttributeListModel::setRowKey(const std::string& key, const std::string& newKey) {
    // The key is not shown, so the view has nothing to redraw.
    rows_.setKey(key, newKey);
}

// An unknown key is ignored without notifying the view. The position is found before removal
// because the view must be told which row goes before it goes.
void AttributeListModel::removeRow(const std::string& key) {
    const auto found = rows_.find(key);
    if (!found) {
        return;
    }
    const int row = static_cast<int>(*found);
    beginRemoveRows(QModelIndex(), row, row);
    rows_.remove(key);
    endRemoveRows();
}

// During a refill no signal is sent, as the reset redraws everything. Otherwise only the display
// role of this single cell is reported.
void AttributeListModel::cellChanged(std::optional<std::size_t> row, Column column) {
    if (!row || refilling_) {
        return;
    }
    const QModelIndex changed = index(static_cast<int>(*row), column);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

} // namespace trackloom
