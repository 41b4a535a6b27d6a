// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "attribute_list.h"
#include "entry_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace trackloom {

// Kept as compact texts: a list of a large table holds three of them for every entry.
struct AttributeRow {
    EntryText key;
    EntryText text;
    EntryText value;

    bool operator==(const AttributeRow&) const = default;
};

// The rows themselves, without any view; a widget that shows them wraps this store. Each
// operation returns the index it touched (0-based), or nothing when no row has the key.
class AttributeRows {
  public:
    const std::vector<AttributeRow>& rows() const { return rows_; }
    std::optional<std::size_t> find(const std::string& key) const;

    void clear() { rows_.clear(); }
    std::size_t add(const std::string& key, const std::string& text);
    std::optional<std::size_t> setValue(const std::string& key, const std::string& value);
    std::optional<std::size_t> setValueAt(std::size_t position, const std::string& value);
    std::optional<std::size_t> setText(const std::string& key, const std::string& text);
    std::optional<std::size_t> setKey(const std::string& key, const std::string& newKey);
    std::optional<std::size_t> remove(const std::string& key);

  private:
    std::vector<AttributeRow> rows_;
};

} // namespace trackloom
