// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a description file, written out and read back, give the same entries, and
// writing those again gives the same bytes.
#include "fuzz_check.h"
#include "inf_writer.h"
#include "track_state.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

trackloom::TrackState readBytes(std::string_view bytes) {
    trackloom::TrackState state;
    state.infLines = trackloom::RawLines::fromBytes(std::string(bytes));
    state.buildEntries();
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const trackloom::TrackState first = readBytes(bytes);
    for (const auto& entry : first.infEntries) {
        FUZZ_CHECK(!entry.label.empty());
        FUZZ_CHECK(entry.comment.empty() || entry.comment.front() == ';');
    }
    // The table keeps a line by where it starts and splits it again without looking for its end
    // first: it must keep exactly the lines the grammar gives a label, with the grammar's parts.
    std::size_t labelled = 0;
    first.infLines.forEachLine([&](std::string_view line) {
        const trackloom::LineParts parts = trackloom::splitLine(line);
        if (parts.label.empty()) {
            return;
        }
        FUZZ_CHECK(labelled < first.infEntries.size());
        const trackloom::LineParts kept = first.infEntries.parts(labelled);
        FUZZ_CHECK(kept.label == parts.label && kept.value == parts.value &&
                   kept.comment == parts.comment);
        FUZZ_CHECK(first.infEntries.label(labelled) == parts.label);
        ++labelled;
    });
    FUZZ_CHECK(first.infEntries.size() == labelled);
    const std::string written = trackloom::formatInf(first.infEntries);
    const trackloom::TrackState second = readBytes(written);
    FUZZ_CHECK(second.infEntries == first.infEntries);
    FUZZ_CHECK(trackloom::formatInf(second.infEntries) == written);
    return 0;
}
