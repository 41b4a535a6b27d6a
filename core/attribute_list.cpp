#include "attribute_list.h"

#include "inf_entry.h"

namespace trackloom {

void fillAttributeList(AttributeList& list, const std::vector<infEntry>& entries) {
    list.clearRows();
    std::size_t position = 0;
    for (const infEntry& entry : entries) {
        list.addRow(entry.label, entry.label);
        list.setRowValueAt(++position, entry.value);
    }
}

} // namespace trackloom
