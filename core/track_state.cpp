// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_state.h"

#include "text_case.h"

namespace trackloom {

void TrackState::buildEntries() {
    infEntries = EntryTable(infLines);
}

std::optional<std::size_t> TrackState::findIgnoringCase(std::string_view label) const {
    for (std::size_t i = 0; i < infEntries.size(); ++i) {
        if (equalsIgnoreCase(infEntries.label(i), label)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> TrackState::findExactly(std::string_view label) const {
    for (std::size_t i = 0; i < infEntries.size(); ++i) {
        if (infEntries.label(i) == label) {
            return i;
        }
    }
    return std::nullopt;
}

std::string TrackState::getValue(std::string_view label) const {
    const auto found = findIgnoringCase(label);
    return found ? std::string(infEntries.parts(*found).value) : std::string();
}

bool TrackState::labelExists(std::string_view label) const {
    return findIgnoringCase(label).has_value();
}

std::string TrackState::setValue(std::string_view label, std::string_view value) {
    // The entry every reader takes is the first in any letter case: changing a later, upper-case
    // one instead would leave the edit without effect.
    if (const auto found = findIgnoringCase(label)) {
        std::string stored(infEntries.label(*found));
        infEntries.setValue(*found, value);
        if (list_) {
            list_->setRowValue(stored, std::string(value));
        }
        return stored;
    }
    std::string upper = toUpperAscii(label);
    infEntries.push_back({upper, value, {}});
    if (list_) {
        list_->addRow(upper, upper);
        list_->setRowValue(upper, std::string(value));
    }
    return upper;
}

std::string TrackState::renameLabel(std::string_view from, std::string_view to) {
    std::string upper = toUpperAscii(to);
    const auto found = findIgnoringCase(from);
    if (!found) {
        setValue(upper, {});
        return upper;
    }
    // The row is keyed by the label as stored, which may differ in case from the one asked for.
    const std::string stored(infEntries.label(*found));
    infEntries.setLabel(*found, upper);
    if (list_) {
        list_->setRowText(stored, upper);
        list_->setRowKey(stored, upper);
    }
    return upper;
}

void TrackState::deleteLabel(std::string_view label) {
    const auto found = findExactly(label);
    if (!found) {
        return;
    }
    infEntries.erase(*found);
    if (list_) {
        list_->removeRow(std::string(label));
    }
}

} // namespace trackloom
