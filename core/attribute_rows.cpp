// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_rows.h"

#include <algorithm>

namespace trackloom {

// The search is linear and keys compare exactly. The first equal key wins, so a later row with the
// same key is never reached by the key-based operations.
std::optional<std::size_t> AttributeRows::find(const std::string& key) const {
    const auto it = std::find_if(rows_.begin(), rows_.end(),
                                 [&key](const AttributeRow& row) { return row.key == key; });
    if (it == rows_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(it - rows_.begin());
}

// The key is not checked against existing rows; the new row's 0-based index is returned.
std::size_t AttributeRows::add(const std::string& key, const std::string& text) {
    rows_.push_back({key, text, {}});
    return rows_.size() - 1;
}

std::optional<std::size_t> AttributeRows::setValue(const std::string& key,
                                                   const std::string& value) {
    const auto index = find(key);
    if (index) {
        rows_[*index].value = value;
    }
    return index;
}

std::optional<std::size_t> AttributeRows::setValueAt(std::size_t position,
                                                     const std::string& value) {
    // Positions count from 1, so 0 or anything past the last row returns nothing. For example,
    // position 1 touches index 0.
    if (position < 1 || position > rows_.size()) {
        return std::nullopt;
    }
    rows_[position - 1].value = value;
    return position - 1;
}

std::optional<std::size_t> AttributeRows::setText(const std::string& key, const std::string& text) {
    const auto index = find(key);
    if (index) {
        rows_[*index].text = text;
    }
    return index;
}

std::optional<std::size_t> AttributeRows::setKey(const std::string& key,
                                                 const std::string& newKey) {
    const auto index = find(key);
    if (index) {
        // If the new key already exists on an earlier row, later lookups of that key find the
        // earlier row instead.
        rows_[*index].key = newKey;
    }
    return index;
}

std::optional<std::size_t> AttributeRows::remove(const std::string& key) {
    const auto index = find(key);
    if (index) {
        // Only the first row with the key goes. Every row after it moves up one index.
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(*index));
    }
    return index;
}

} // namespace trackloom
