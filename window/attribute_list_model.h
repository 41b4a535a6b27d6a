// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "attribute_rows.h"

#include <QAbstractTableModel>

namespace trackloom {

// The attribute list as a two-column model, "Label" and "Value", in the order the rows were
// added. Each row operation tells the view exactly which row changed, so single edits stay cheap
// however many rows there are; a refill resets the view once.
class AttributeListModel : public QAbstractTableModel, public AttributeList {
    Q_OBJECT

  public:
    enum Column { LabelColumn = 0, ValueColumn = 1, ColumnCount = 2 };

    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<AttributeRow>& rows() const { return rows_.rows(); }

    // Rows for the entries, as fillAttributeList gives them.
    void refill(const EntryTable& entries);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void clearRows() override;
    void addRow(const std::string& key, const std::string& text) override;
    void setRowValue(const std::string& key, const std::string& value) override;
    void setRowValueAt(std::size_t position, const std::string& value) override;
    void setRowText(const std::string& key, const std::string& text) override;
    void setRowKey(const std::string& key, const std::string& newKey) override;
    void removeRow(const std::string& key) override;

  private:
    void cellChanged(std::optional<std::size_t> row, Column column);

    AttributeRows rows_;
    bool refilling_ = false;
};

} // namespace trackloom
