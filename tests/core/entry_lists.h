// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry_table.h"

#include <vector>

namespace trackloom {

// Tests write tables as lists of entries. The program never copies a whole table into a list,
// which for a large file would double its memory, so the conversions live here only.

inline EntryTable tableOf(const std::vector<infEntry>& entries) {
    EntryTable table;
    for (const infEntry& entry : entries) {
        table.push_back(entry);
    }
    return table;
}

inline std::vector<infEntry> listOf(const EntryTable& table) {
    return {table.begin(), table.end()};
}

inline bool operator==(const EntryTable& table, const std::vector<infEntry>& entries) {
    return table == tableOf(entries);
}

} // namespace trackloom
