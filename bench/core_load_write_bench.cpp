// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and writing a large description file, each beside a baseline on the same bytes:
// reading the file and counting its line ends, and writing the same bytes raw. Line ends are
// counted twice over: with std::count, a byte at a time, and in blocks that the compiler turns
// into vector instructions, the way the reader counts them; the second is the stricter baseline.
#include "inf_writer.h"
#include "paths.h"
#include "posix_file_system.h"
#include "quiet_track_view.h"
#include "track_reader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace trackloom;

// Two hundred thousand lines, every fifth of them carrying a trailing comment.
constexpr int lineCount = 200'000;

// Builds a temporary folder holding the track folder Big with its Big.inf, and keeps the same
// bytes in memory for the byte counts and the raw write baseline.
struct Fixture {
    std::string root;
    std::string track;
    std::string bytes;

    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tl-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        track = root + "/Big";
        std::filesystem::create_directory(track);
        for (int i = 0; i < lineCount; ++i) {
            // For i = 5 this gives "LABEL5\t\t35\t\t; a comment\r\n", since 5 is a multiple of 5;
            // for i = 1 it gives "LABEL1\t\t7\r\n".
            bytes += "LABEL" + std::to_string(i) + "\t\t" + std::to_string(i * 7) +
                     (i % 5 == 0 ? "\t\t; a comment\r\n" : "\r\n");
        }
        // Binary mode keeps each "\r\n" as written, so the file's size equals bytes.size().
        std::ofstream(track + "/Big.inf", std::ios::binary) << bytes;
    }
    ~Fixture() { std::filesystem::remove_all(root); }
};

// Built on the first call and shared by every benchmark; whichever benchmark calls it first also
// pays, inside its timed loop, for writing the file.
Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_LoadTrack(benchmark::State& state) {
    PosixFileSystem fs;
    bench::QuietTrackView view;
    for (auto _ : state) {
        // A fresh state each iteration, so every load starts from an empty table.
        TrackState track;
        loadTrack(track, fs, view, fixture().track);
        benchmark::DoNotOptimize(track.infEntries.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fixture().bytes.size()));
}

void BM_ReadAndCountLineEnds_Baseline(benchmark::State& state) {
    PosixFileSystem fs;
    for (auto _ : state) {
        FileBytes bytes;
        FileIdentity identity;
        fs.readFile(infPathOf(fixture().track), bytes, identity);
        benchmark::DoNotOptimize(std::count(bytes.data(), bytes.data() + bytes.size(), '\r'));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fixture().bytes.size()));
}

// Counts each 64-byte block into its own small counter with no branch in the inner loop, which
// lets the compiler vectorise it; the tail loop takes the last bytes one at a time. For 130 bytes:
// two blocks, then 2 single bytes.
std::size_t countInBlocks(std::string_view bytes) {
    constexpr std::size_t block = 64;
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + block <= bytes.size(); i += block) {
        // At most 64 matches fit in a block, so an unsigned char cannot overflow.
        unsigned char inBlock = 0;
        for (std::size_t j = 0; j < block; ++j) {
            inBlock = static_cast<unsigned char>(inBlock + (bytes[i + j] == '\r'));
        }
        count += inBlock;
    }
    for (; i < bytes.size(); ++i) {
        count += bytes[i] == '\r';
    }
    return count;
}

void BM_ReadAndCountLineEndsInBlocks_Baseline(benchmark::State& state) {
    PosixFileSystem fs;
    for (auto _ : state) {
        FileBytes bytes;
        FileIdentity identity;
        fs.readFile(infPathOf(fixture().track), bytes, identity);
        benchmark::DoNotOptimize(countInBlocks(bytes.view()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fixture().bytes.size()));
}

void BM_WriteInf(benchmark::State& state) {
    PosixFileSystem fs;
    bench::QuietTrackView view;
    TrackState track;
    // Loaded once outside the timed loop; each iteration writes the same table over the same path.
    loadTrack(track, fs, view, fixture().track);
    const std::string path = fixture().root + "/written.inf";
    for (auto _ : state) {
        writeInf(track.infEntries, fs, path);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fixture().bytes.size()));
}

void BM_WriteRawBytes_Baseline(benchmark::State& state) {
    PosixFileSystem fs;
    const std::string path = fixture().root + "/raw.inf";
    for (auto _ : state) {
        // The baseline writes the generated source bytes as they are, with no formatting step.
        fs.replaceFile(path, fixture().bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fixture().bytes.size()));
}

BENCHMARK(BM_LoadTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndCountLineEnds_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndCountLineEndsInBlocks_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteInf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRawBytes_Baseline)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
