// SPDX-License-Identifier: GPL-3.0-or-later
// Table operations decoded from the bytes; after each one the rows of an attribute list must
// equal the table, whatever labels repeat or differ only in case.
#include "fuzz_check.h"
#include "memory_attribute_list.h"
#include "track_state.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return position_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[position_++]; }
    // A short text, often one of a few labels so that operations meet the same entries.
    std::string text() {
        static const char* const common[] = {"A", "a", "NAME", "name", "Fog", "FOG", "x y", ""};
        const std::uint8_t choice = byte();
        if (choice < 8 * 24) {
            return common[choice % 8];
        }
        std::string result;
        for (std::uint8_t length = byte() % 6; length > 0; --length) {
            result.push_back(static_cast<char>(byte()));
        }
        return result;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

void checkRowsEqualTable(const trackloom::TrackState& state,
                         const trackloom::MemoryAttributeList& list) {
    FUZZ_CHECK(list.rows().size() == state.infEntries.size());
    for (std::size_t i = 0; i < list.rows().size(); ++i) {
        const auto& row = list.rows()[i];
        const trackloom::LineParts entry = state.infEntries.parts(i);
        FUZZ_CHECK(row.key == entry.label && row.text == entry.label && row.value == entry.value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    trackloom::TrackState state;
    trackloom::MemoryAttributeList list;
    state.setAttributeList(&list);
    std::string file;
    while (!input.empty()) {
        switch (input.byte() % 5) {
        case 0:
            file += input.text() + " " + input.text() + "\r\n";
            state.infLines = trackloom::RawLines::fromBytes(file);
            state.buildEntries();
            trackloom::fillAttributeList(list, state.infEntries);
            break;
        case 1: {
            const std::string stored = state.setValue(input.text(), input.text());
            FUZZ_CHECK(state.labelExists(stored));
            break;
        }
        case 2: {
            const std::string stored = state.renameLabel(input.text(), input.text());
            FUZZ_CHECK(state.labelExists(stored));
            break;
        }
        case 3:
            state.deleteLabel(input.text());
            break;
        default: {
            // The way the Attributes page renames: never onto a label that is already there.
            const std::string from = input.text();
            const std::string to = input.text();
            if (!state.labelExists(to)) {
                const std::size_t before = state.infEntries.size();
                const bool renames = state.labelExists(from);
                state.renameLabel(from, to);
                FUZZ_CHECK(state.infEntries.size() == before + (renames ? 0 : 1));
            }
            break;
        }
        }
        checkRowsEqualTable(state, list);
    }
    return 0;
}
