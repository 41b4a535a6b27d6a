// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a large description file (read, split, parse, build the table) beside inih, a lean C
// parser of the same kind of file, parsing the same bytes with a handler that does nothing. Each
// iteration runs both, one after the other, so that both see the same machine and the same
// page cache; the figure is the ratio of their wall times.
#include "generated_tracks.h"
#include "posix_file_system.h"
#include "quiet_track_view.h"
#include "track_reader.h"

#include <benchmark/benchmark.h>
#include <ini.h>

#include <chrono>

namespace {

using namespace trackloom;
using Clock = std::chrono::steady_clock;

int ignoreEntry(void*, const char*, const char*, const char*) {
    return 1;
}

double secondsOf(const auto& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void loadAgainstInih(benchmark::State& state, std::string (*makeBytes)(std::size_t),
                     std::size_t size) {
    const bench::GeneratedTrack track(makeBytes(size));
    PosixFileSystem fs;
    bench::QuietTrackView view;
    double inih = 0;
    double trackloom = 0;
    std::size_t entries = 0;
    for (auto _ : state) {
        inih += secondsOf([&] {
            benchmark::DoNotOptimize(ini_parse(track.infPath().c_str(), ignoreEntry, nullptr));
        });
        trackloom += secondsOf([&] {
            TrackState loaded;
            if (loadTrack(loaded, fs, view, track.folder()).outcome != ReadOutcome::Loaded) {
                state.SkipWithError("the track did not load");
            }
            entries = loaded.infEntries.size();
        });
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["file_MB"] = static_cast<double>(track.size()) / 1e6;
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["inih_ms"] = 1000 * inih / runs;
    state.counters["trackloom_ms"] = 1000 * trackloom / runs;
    state.counters["ratio"] = trackloom / inih;
}

BENCHMARK_CAPTURE(loadAgainstInih, OrdinaryLines, bench::ordinaryLines, 50 * bench::megabyte)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadAgainstInih, ShortLines, bench::shortLines, 20 * bench::megabyte)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadAgainstInih, BlankLines, bench::blankLines, 50 * bench::megabyte)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
