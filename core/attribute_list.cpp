// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_list.h"

#include "entry_table.h"

namespace trackloom {

void fillAttributeList(AttributeList& list, const EntryTable& entries) {
    list.clearRows();
    // These strings are reused across entries, so their buffers grow only once.
    std::string label;
    std::string value;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LineParts parts = entries.parts(i);
        label = parts.label;
        value = parts.value;
        list.addRow(label, label);
        // The value is set by position, not by key: with a repeated label, the key would reach
        // only the first row.
        list.setRowValueAt(i + 1, value);
    }
}

} // namespace trackloom
