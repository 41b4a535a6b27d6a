// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of loading a large description file, as a multiple of the file's size. Each
// shape is loaded by a fresh process (load_peak_memory), which reports how far its peak
// resident memory rose during the load.
#include "generated_tracks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace trackloom;

void peakMemory(benchmark::State& state, std::string (*makeBytes)(std::size_t), std::size_t size) {
    const bench::GeneratedTrack track(makeBytes(size));
    const std::string command = std::string(LOAD_PEAK_MEMORY) + " '" + track.folder() + "'";
    long rise = 0;
    std::size_t entries = 0;
    for (auto _ : state) {
        const std::unique_ptr<FILE, int (*)(FILE*)> child(::popen(command.c_str(), "r"), ::pclose);
        if (!child || std::fscanf(child.get(), "%ld %zu", &rise, &entries) != 2) {
            state.SkipWithError("the loading process reported nothing");
            return;
        }
    }
    state.counters["file_MB"] = static_cast<double>(track.size()) / 1e6;
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["peak_per_file_size"] =
        static_cast<double>(rise) / static_cast<double>(track.size());
}

BENCHMARK_CAPTURE(peakMemory, OrdinaryLines, bench::ordinaryLines, 50 * bench::megabyte)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(peakMemory, ShortLines, bench::shortLines, 20 * bench::megabyte)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(peakMemory, BlankLines, bench::blankLines, 50 * bench::megabyte)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(peakMemory, SingleLine, bench::singleLine, 50 * bench::megabyte)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
