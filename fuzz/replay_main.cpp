// SPDX-License-Identifier: GPL-3.0-or-later
// Without libFuzzer, a fuzz target still runs every input of its corpus.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The fuzz target's own entry point, linked in from the target; here it is called once for each
// input file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void runFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes, so an empty file is run as an empty input.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    std::size_t inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        // A folder is walked with all its subfolders, and only its regular files are run and
        // counted; any other argument is run as a single file.
        if (std::filesystem::is_directory(path)) {
            for (const auto& item : std::filesystem::recursive_directory_iterator(path)) {
                if (item.is_regular_file()) {
                    runFile(item.path());
                    ++inputs;
                }
            }
        } else {
            runFile(path);
            ++inputs;
        }
    }
    std::printf("replayed %zu inputs\n", inputs);
    // Exit status 1 when nothing was replayed (no arguments, or only folders without files), so
    // such a run does not pass as a replayed corpus.
    return inputs > 0 ? 0 : 1;
}
