// SPDX-License-Identifier: GPL-3.0-or-later
// The attribute list on a table of 100,000 entries: filling it through a real window beside
// building the same rows without any view, and single-row edits with the rows following them
// beside the same edits on a table with no list attached.
#include "attribute_list_model.h"
#include "dialogs.h"
#include "folder_box.h"
#include "frm_main.h"
#include "memory_attribute_list.h"
#include "posix_file_system.h"
#include "settings_store.h"
#include "silent_window_services.h"
#include "track_state.h"

#include <QApplication>
#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {

using namespace trackloom;

constexpr int entryCount = 100000;
constexpr int editCount = 1000;

EntryTable bigTable() {
    EntryTable entries;
    for (int i = 0; i < entryCount; ++i) {
        entries.push_back({"LABEL" + std::to_string(i), std::to_string(i), {}});
    }
    return entries;
}

// Labels spread evenly over the table, so the edits look up rows near and far.
std::vector<std::string> editedLabels() {
    std::vector<std::string> labels;
    for (int i = 0; i < editCount; ++i) {
        labels.push_back("label" + std::to_string(i * (entryCount / editCount)));
    }
    return labels;
}

// A shown window on the Attributes page, so that every change is also laid out and drawn.
struct ShownWindow {
    TrackState track;
    PosixFileSystem fileSystem;
    SilentDialogs dialogs;
    MemorySettings settings;
    frmMain window{track, fileSystem, dialogs, settings};

    ShownWindow() {
        track.infEntries = bigTable();
        window.selFrame(3);
        window.show();
        QApplication::processEvents();
    }

    const AttributeListModel& list() const {
        return *qobject_cast<const AttributeListModel*>(
            window.findChild<QTreeView*>(QStringLiteral("listviewAttr"))->model());
    }
};

void BM_BuildRowsWithoutView(benchmark::State& state) {
    const EntryTable entries = bigTable();
    MemoryAttributeList rows;
    for (auto _ : state) {
        fillAttributeList(rows, entries);
        benchmark::DoNotOptimize(rows.rows().data());
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_BuildRowsWithoutView)->Unit(benchmark::kMillisecond);

void BM_FillFieldsOfAShownWindow(benchmark::State& state) {
    ShownWindow shown;
    for (auto _ : state) {
        shown.window.fillFields();
        QApplication::processEvents();
    }
    if (shown.list().rowCount() != entryCount) {
        state.SkipWithError("the list does not hold every entry");
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_FillFieldsOfAShownWindow)->Unit(benchmark::kMillisecond);

void BM_SetValueWithoutList(benchmark::State& state) {
    TrackState track;
    track.infEntries = bigTable();
    const std::vector<std::string> labels = editedLabels();
    int round = 0;
    for (auto _ : state) {
        const std::string value = std::to_string(++round);
        for (const std::string& label : labels) {
            track.setValue(label, value);
        }
        benchmark::DoNotOptimize(track.infEntries.size());
    }
    state.SetItemsProcessed(state.iterations() * editCount);
}
BENCHMARK(BM_SetValueWithoutList)->Unit(benchmark::kMillisecond);

void BM_SetValueWithRowUpdates(benchmark::State& state) {
    ShownWindow shown;
    shown.window.fillFields();
    QApplication::processEvents();
    const std::vector<std::string> labels = editedLabels();
    int round = 0;
    for (auto _ : state) {
        const std::string value = std::to_string(++round);
        for (const std::string& label : labels) {
            shown.track.setValue(label, value);
        }
        QApplication::processEvents();
    }
    const auto& rows = shown.list().rows();
    if (rows.size() != entryCount || rows.back().value != std::to_string(entryCount - 1) ||
        rows[entryCount / 2].value != std::to_string(round)) {
        state.SkipWithError("the rows did not follow the edits");
    }
    state.SetItemsProcessed(state.iterations() * editCount);
}
BENCHMARK(BM_SetValueWithRowUpdates)->Unit(benchmark::kMillisecond);

// One label added at the end, renamed, then deleted again: a row inserted, changed and removed
// in a list of 100,000, the operations that make the view lay its rows out again.
void addRenameDelete(TrackState& track) {
    track.setValue("extra", "1");
    track.renameLabel("extra", "renamed");
    track.deleteLabel("RENAMED");
}

void BM_AddRenameDeleteWithoutList(benchmark::State& state) {
    TrackState track;
    track.infEntries = bigTable();
    for (auto _ : state) {
        addRenameDelete(track);
        benchmark::DoNotOptimize(track.infEntries.size());
    }
}
BENCHMARK(BM_AddRenameDeleteWithoutList)->Unit(benchmark::kMillisecond);

void BM_AddRenameDeleteWithRowUpdates(benchmark::State& state) {
    ShownWindow shown;
    shown.window.fillFields();
    QApplication::processEvents();
    for (auto _ : state) {
        addRenameDelete(shown.track);
        QApplication::processEvents();
    }
    if (shown.list().rowCount() != entryCount) {
        state.SkipWithError("the rows did not follow the edits");
    }
}
BENCHMARK(BM_AddRenameDeleteWithRowUpdates)->Unit(benchmark::kMillisecond);

} // namespace
