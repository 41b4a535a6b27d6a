#include "track_state.h"

#include "text_case.h"

#include <algorithm>

namespace trackloom {

namespace {

auto exactLabel(std::string_view label) {
    return [label](const infEntry& entry) { return entry.label == label; };
}

} // namespace

void TrackState::buildEntries() {
    infEntries.clear();
    infEntries.reserve(infLines.size());
    infLines.forEachLine([this](std::string_view line) {
        const LineParts parts = splitLine(line);
        if (!parts.label.empty()) {
            infEntries.emplace_back(parts.label, parts.value, parts.comment);
        }
    });
}

const infEntry* TrackState::findIgnoringCase(std::string_view label) const {
    const auto it = std::find_if(infEntries.begin(), infEntries.end(), [label](const infEntry& e) {
        return equalsIgnoreCase(e.label, label);
    });
    return it == infEntries.end() ? nullptr : &*it;
}

std::string TrackState::getValue(std::string_view label) const {
    const infEntry* entry = findIgnoringCase(label);
    return entry ? std::string(entry->value) : std::string();
}

bool TrackState::labelExists(std::string_view label) const {
    return findIgnoringCase(label) != nullptr;
}

std::string TrackState::setValue(std::string_view label, std::string_view value) {
    std::string upper = toUpperAscii(label);
    const auto it = std::find_if(infEntries.begin(), infEntries.end(), exactLabel(upper));
    if (it != infEntries.end()) {
        it->value = value;
    } else {
        infEntries.push_back({upper, std::string(value), {}});
        if (list_) {
            list_->addRow(upper, upper);
        }
    }
    if (list_) {
        list_->setRowValue(upper, std::string(value));
    }
    return upper;
}

std::string TrackState::renameLabel(std::string_view from, std::string_view to) {
    std::string upper = toUpperAscii(to);
    const auto it = std::find_if(infEntries.begin(), infEntries.end(), [from](const infEntry& e) {
        return equalsIgnoreCase(e.label, from);
    });
    if (it == infEntries.end()) {
        setValue(upper, {});
        return upper;
    }
    // The row is keyed by the label as stored, which may differ in case from the one asked for.
    const std::string stored = it->label;
    it->label = upper;
    if (list_) {
        list_->setRowText(stored, upper);
        list_->setRowKey(stored, upper);
    }
    return upper;
}

void TrackState::deleteLabel(std::string_view label) {
    const auto it = std::find_if(infEntries.begin(), infEntries.end(), exactLabel(label));
    if (it == infEntries.end()) {
        return;
    }
    infEntries.erase(it);
    if (list_) {
        list_->removeRow(std::string(label));
    }
}

} // namespace trackloom
