// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "attribute_rows.h"

namespace trackloom {

// An attribute list that only keeps its rows, for tests, fuzzing and benchmarks without a window.
class MemoryAttributeList : public AttributeList {
  public:
    // Lets a test read back the rows the code under test wrote.
    const std::vector<AttributeRow>& rows() const { return store_.rows(); }

    // Each override passes its arguments unchanged to the AttributeRows store. Missing keys,
    // positions and duplicates are therefore handled exactly as the store handles them.
    void clearRows() override { store_.clear(); }
    void addRow(const std::string& key, const std::string& text) override { store_.add(key, text); }
    void setRowValue(const std::string& key, const std::string& value) override {
        store_.setValue(key, value);
    }
    void setRowValueAt(std::size_t position, const std::string& value) override {
        store_.setValueAt(position, value);
    }
    void setRowText(const std::string& key, const std::string& text) override {
        store_.setText(key, text);
    }
    void setRowKey(const std::string& key, const std::string& newKey) override {
        store_.setKey(key, newKey);
    }
    void removeRow(const std::string& key) override { store_.remove(key); }

  private:
    // Holds every row; the list keeps no other state.
    AttributeRows store_;
};

} // namespace trackloom
