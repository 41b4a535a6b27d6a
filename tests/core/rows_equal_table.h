// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "attribute_rows.h"
#include "entry_table.h"

#include <gtest/gtest.h>
#include <vector>

namespace trackloom {

// Row for row, what an attribute list must hold for the table: key and text are the entry's
// label, the value its value.
inline ::testing::AssertionResult rowsEqualTable(const std::vector<AttributeRow>& rows,
                                                 const EntryTable& entries) {
    if (rows.size() != entries.size()) {
        return ::testing::AssertionFailure()
               << rows.size() << " rows for " << entries.size() << " entries";
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AttributeRow expected{entries[i].label, entries[i].label, entries[i].value};
        if (rows[i] != expected) {
            return ::testing::AssertionFailure()
                   << "row " << i << " is {" << rows[i].key << ", " << rows[i].text << ", "
                   << rows[i].value << "}, the entry {" << entries[i].label << ", "
                   << entries[i].value << "}";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace trackloom
