// Peak memory of loading a 50 MB description file, as a multiple of the file's size. Each
// shape is loaded by a fresh process (load_peak_memory), which reports how far its peak
// resident memory rose during the load.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t fileSize = 50 * 1000 * 1000;

// The sample tracks' description files, one after another: labels, values, comments, blank
// and comment lines as real tracks hold them.
std::string sampleLines() {
    std::string lines;
    for (const char* file : {"Harbour/Harbour.inf", "Quarry/Quarry.inf", "Saltflat/SALTFLAT.INF"}) {
        std::ifstream in(fs::path(TRACKLOOM_SOURCE_DIR) / "examples/tracks" / file,
                         std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        if (bytes.empty()) {
            throw std::runtime_error(std::string("no sample description file ") + file);
        }
        lines += bytes;
    }
    return lines;
}

// Short numbered labels with short values, a comment on every fifth line.
std::string shortLines() {
    std::string lines;
    for (int i = 0; i < 1000; ++i) {
        lines += "LABEL" + std::to_string(i) + "\t\t" + std::to_string(i * 7) +
                 (i % 5 == 0 ? "\t\t; a comment\r\n" : "\r\n");
    }
    return lines;
}

std::string repeatedTo(const std::string& pattern, std::size_t size) {
    std::string bytes;
    bytes.reserve(size + pattern.size());
    while (bytes.size() < size) {
        bytes += pattern;
    }
    return bytes;
}

std::string singleLine() {
    return "NAME " + std::string(fileSize - 5, 'v');
}

struct Folder {
    fs::path root;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "tl-memory-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(root); }
};

void peakMemory(benchmark::State& state, std::string (*makeBytes)()) {
    const Folder folder;
    const fs::path track = folder.root / "Big";
    fs::create_directory(track);
    std::size_t size = 0;
    {
        const std::string bytes = makeBytes();
        size = bytes.size();
        std::ofstream(track / "Big.inf", std::ios::binary) << bytes;
    }
    const std::string command = std::string(LOAD_PEAK_MEMORY) + " '" + track.string() + "'";
    long rise = 0;
    std::size_t entries = 0;
    for (auto _ : state) {
        const std::unique_ptr<FILE, int (*)(FILE*)> child(::popen(command.c_str(), "r"), ::pclose);
        if (!child || std::fscanf(child.get(), "%ld %zu", &rise, &entries) != 2) {
            state.SkipWithError("the loading process reported nothing");
            return;
        }
    }
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["peak_per_file_size"] = static_cast<double>(rise) / static_cast<double>(size);
}

BENCHMARK_CAPTURE(peakMemory, SampleTrackLines, [] { return repeatedTo(sampleLines(), fileSize); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(peakMemory, ShortLines, [] { return repeatedTo(shortLines(), fileSize); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(peakMemory, SingleLine, singleLine)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
