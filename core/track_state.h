// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "attribute_list.h"
#include "entry_table.h"
#include "raw_lines.h"

#include <optional>
#include <string>
#include <string_view>

namespace trackloom {

// The loaded track's description held in memory: the raw lines as read, the attribute table
// built from them, and the flag that keeps the pages' own fill from writing into the table.
// Every change of the table is mirrored at once into the attribute list, when one is attached.
class TrackState {
  public:
    EntryTable infEntries;
    RawLines infLines;
    bool loading = false;

    void setAttributeList(AttributeList* list) { list_ = list; }

    void buildEntries();
    std::string getValue(std::string_view label) const;
    bool labelExists(std::string_view label) const;
    // Changes the first entry whose label equals `label` in any letter case, keeping that
    // entry's label; appends the upper-cased label when there is none. Returns the label of the
    // entry it changed or added.
    std::string setValue(std::string_view label, std::string_view value);
    // Returns the upper-cased label it stored.
    std::string renameLabel(std::string_view from, std::string_view to);
    void deleteLabel(std::string_view label);

  private:
    std::optional<std::size_t> findIgnoringCase(std::string_view label) const;
    std::optional<std::size_t> findExactly(std::string_view label) const;

    AttributeList* list_ = nullptr;
};

} // namespace trackloom
