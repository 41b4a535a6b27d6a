// SPDX-License-Identifier: GPL-3.0-or-later
// A whole save with a rename of a track folder holding every listed file, beside a baseline of
// the same 85 renames done straight with renameat2. Each run renames the folder back and forth
// between two names, so every iteration does the full work.
#include "inf_writer.h"
#include "posix_file_system.h"
#include "rename_plan.h"
#include "save_track.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace trackloom;

const std::array<std::string, 2> names = {"alpha", "bravo"};

// Stands for the window; only keeps the selected folder, as the browser does.
class QuietSaveView : public SaveView {
  public:
    explicit QuietSaveView(std::string selected) : selected_(std::move(selected)) {}

    std::string selectedTrackFolder() override { return selected_; }
    void fillFields() override {}
    void refreshBrowser() override {}
    void setBrowserPath(const std::string&) override {}
    void setSelectedTrackFolder(const std::string& path) override { selected_ = path; }
    void setFolderText(const std::string&) override {}

  private:
    std::string selected_;
};

// A parent folder holding the track folder "alpha" with every listed file and the description
// file among them.
class TrackFolder {
  public:
    TrackFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tl-save-bench-XXXXXX").string();
        parent_ = std::string(::mkdtemp(pattern.data())) + "/";
        std::filesystem::create_directory(parent_ + names[0]);
        for (const auto& suffix : trackFileSuffixes()) {
            std::ofstream(parent_ + names[0] + "/" + names[0] + suffix, std::ios::binary)
                << "track file " << suffix << "\r\n";
        }
    }
    TrackFolder(const TrackFolder&) = delete;
    TrackFolder& operator=(const TrackFolder&) = delete;
    ~TrackFolder() { std::filesystem::remove_all(parent_); }

    const std::string& parent() const { return parent_; }

  private:
    std::string parent_;
};

void BM_SaveTrackWithRename(benchmark::State& state) {
    const TrackFolder folder;
    PosixFileSystem fs;
    TrackState track;
    track.infEntries = {{"NAME", "Bench Loop", ""}, {"WORLDRGBPER", "80", "; light"}};
    QuietSaveView view(folder.parent() + names[0]);
    std::size_t at = 0;
    for (auto _ : state) {
        at = 1 - at;
        if (saveTrack(track, fs, view, folder.parent(), names[at]).outcome != SaveOutcome::Saved) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    if (!std::filesystem::exists(folder.parent() + names[at] + "/" + names[at] + "z.bmq")) {
        state.SkipWithError("the files were not renamed");
    }
    state.SetItemsProcessed(state.iterations() * 85);
}
BENCHMARK(BM_SaveTrackWithRename);

// The 85 renames of one direction as full paths, the folder first: its files then lie in the
// renamed folder under their old names.
std::vector<std::pair<std::string, std::string>>
directRenames(const std::string& parent, const std::string& from, const std::string& to) {
    std::vector<std::pair<std::string, std::string>> renames = {{parent + from, parent + to}};
    for (const auto& suffix : trackFileSuffixes()) {
        renames.emplace_back(parent + to + "/" + from + suffix, parent + to + "/" + to + suffix);
    }
    return renames;
}

// The same renames with exact names: no lookups, no checks, no description file written.
void BM_BaselineDirectRenames(benchmark::State& state) {
    const TrackFolder folder;
    const std::array<std::vector<std::pair<std::string, std::string>>, 2> directions = {
        directRenames(folder.parent(), names[0], names[1]),
        directRenames(folder.parent(), names[1], names[0])};
    std::size_t at = 0;
    for (auto _ : state) {
        int failures = 0;
        for (const auto& [from, to] : directions[at]) {
            failures +=
                ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0;
        }
        at = 1 - at;
        if (failures != 0) {
            state.SkipWithError("a rename failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 85);
}
BENCHMARK(BM_BaselineDirectRenames);

} // namespace

BENCHMARK_MAIN();
