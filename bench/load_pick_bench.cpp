// SPDX-License-Identifier: GPL-3.0-or-later
// Picking a typical sample track: the reader fills the pages of a real main window, beside a
// baseline that only reads the same description file's bytes.
#include "dialogs.h"
#include "folder_box.h"
#include "frm_main.h"
#include "paths.h"
#include "posix_file_system.h"
#include "settings_store.h"
#include "silent_window_services.h"
#include "track_state.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace trackloom;

const std::string sampleTrack =
    (std::filesystem::path(__FILE__).parent_path().parent_path() / "examples/tracks/Harbour")
        .string();

void BM_ReadSampleBytes(benchmark::State& state) {
    PosixFileSystem fs;
    const std::string inf = infPathOf(sampleTrack);
    FileBytes bytes;
    FileIdentity identity;
    for (auto _ : state) {
        if (!fs.readFile(inf, bytes, identity).ok) {
            state.SkipWithError("the sample track cannot be read");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadSampleBytes);

// One window for every run, as in the program; `paint` lets it draw each pick on the
// Attributes page, the page with the most to draw.
void pickSample(benchmark::State& state, bool paint) {
    TrackState track;
    PosixFileSystem fs;
    SilentDialogs dialogs;
    MemorySettings settings;
    frmMain window(track, fs, dialogs, settings);
    const QString folder = QFile::decodeName(QByteArray::fromStdString(sampleTrack));
    window.findChild<folderBox*>(QStringLiteral("fbMain"))->selectedItem = folder;
    if (paint) {
        window.selFrame(3);
        window.show();
        QApplication::processEvents();
    }
    for (auto _ : state) {
        window.loadTrack(folder);
        if (paint) {
            window.repaint();
        }
        benchmark::DoNotOptimize(track.infEntries.size());
    }
    if (track.infEntries.empty()) {
        state.SkipWithError("the sample track did not load");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PickSampleTrack(benchmark::State& state) {
    pickSample(state, false);
}
BENCHMARK(BM_PickSampleTrack);

void BM_PickSampleTrackAndPaint(benchmark::State& state) {
    pickSample(state, true);
}
BENCHMARK(BM_PickSampleTrackAndPaint);

} // namespace
