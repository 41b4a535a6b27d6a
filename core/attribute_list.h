// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace trackloom {

class EntryTable;

// The rows the attribute table keeps equal to itself. Keys compare exactly; when several rows
// share a key, the key finds the first of them, just as the table's own lookups do.
class AttributeList {
  public:
    virtual ~AttributeList() = default;

    virtual void clearRows() = 0;
    virtual void addRow(const std::string& key, const std::string& text) = 0;
    virtual void setRowValue(const std::string& key, const std::string& value) = 0;
    // position counts from 1 at the top.
    virtual void setRowValueAt(std::size_t position, const std::string& value) = 0;
    virtual void setRowText(const std::string& key, const std::string& text) = 0;
    virtual void setRowKey(const std::string& key, const std::string& newKey) = 0;
    virtual void removeRow(const std::string& key) = 0;
};

// Gives the list one row for each entry, in the table's order, through the list's own row
// operations: the fill every reader of a track runs. It reads the table's own texts, entry by
// entry, so a large table is never copied whole.
void fillAttributeList(AttributeList& list, const EntryTable& entries);

} // namespace trackloom
