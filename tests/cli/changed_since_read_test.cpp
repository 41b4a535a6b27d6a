// SPDX-License-Identifier: GPL-3.0-or-later
// A program that takes no lock (a text editor) writing a track between a command's read and its
// save: the command writes nothing, exits 3 and says why.
#include "cli_fixture.h"
#include "commands.h"
#include "posix_file_system.h"

#include <filesystem>
#include <functional>
#include <sstream>

namespace trackloom::testing {
namespace {

// Lets another writer in right after the description file was read.
class WriterAfterRead : public PosixFileSystem {
  public:
    // Runs at most once, on the first readFile call of any path made after it is set, and only
    // once that real read has finished.
    std::function<void()> writer;

    FsStatus readFile(const std::string& path, FileBytes& bytes, FileIdentity& identity) override {
        // The real read comes first and its status is returned unchanged, so the command holds the
        // bytes and identity of the file as they were before the other writer acted.
        const FsStatus status = PosixFileSystem::readFile(path, bytes, identity);
        if (writer) {
            // std::exchange clears the member before the call, so no later read by the command
            // starts the writer again.
            std::exchange(writer, nullptr)();
        }
        return status;
    }
};

struct WriterCase {
    const char* name;
    // Gets the full path of the description file.
    std::function<void(const std::string& inf)> write;
    // What the other writer left, which the command keeps; nothing when it deleted the file.
    std::optional<std::string> left;
    // The verb the error message names, "changed" or "deleted".
    const char* said;
};

struct CommandCase {
    const char* name;
    cli::CommandRun run;
    // Operands that follow the track folder.
    std::vector<std::string> rest;
};

// Combine runs every pair of command and writer, so there are 3 × 3 = 9 runs.
class ChangedSinceReadTest
    : public CliTest,
      public ::testing::WithParamInterface<std::tuple<CommandCase, WriterCase>> {};

TEST_P(ChangedSinceReadTest, NothingIsWrittenAndTheExitIs3) {
    const auto& [command, writer] = GetParam();
    const std::string track = makeTrack("Track", "A 1\r\n");
    const std::string inf = track + "/Track.inf";
    WriterAfterRead fs;
    // The lambda captures inf and writer by reference; both live until the test ends, and so does
    // fs.
    fs.writer = [&] { writer.write(inf); };
    cli::CommandArguments arguments;
    arguments.operands = {track};
    // For example, Rename gives the operands {track, "Renamed"} and Set gives {track, "A", "2"}.
    arguments.operands.insert(arguments.operands.end(), command.rest.begin(), command.rest.end());
    std::ostringstream out;
    std::ostringstream err;
    cli::Console console{out, err};
    EXPECT_EQ(command.run(arguments, fs, console), cli::ExitCode::Failure);
    // For Delete this reads "... another program deleted it after it was read; nothing was
    // written".
    EXPECT_EQ(err.str(), "trackloom-cli: cannot save " + inf + ": another program " + writer.said +
                             " it after it was read; nothing was written\n");
    EXPECT_EQ(out.str(), "");
    // The file holds exactly what the other writer left, for example "A 1\r\nB 2\r\n" after Edit,
    // and none of the command's own change.
    if (writer.left) {
        EXPECT_EQ(readBytes(inf), *writer.left);
    } else {
        // After Delete, the command must not make the file again.
        EXPECT_FALSE(std::filesystem::exists(inf));
    }
    // For Rename, the folder keeps the name "Track" because the command stopped before renaming
    // anything.
    EXPECT_TRUE(std::filesystem::exists(track)) << "the folder was renamed";
}

INSTANTIATE_TEST_SUITE_P(
    Writers, ChangedSinceReadTest,
    ::testing::Combine(
        ::testing::Values(CommandCase{"Set", cli::runSet, {"A", "2"}},
                          CommandCase{"Format", cli::runFormat, {}},
                          CommandCase{"Rename", cli::runRename, {"Renamed"}}),
        ::testing::Values(
            WriterCase{"Edit", [](const std::string& inf) { writeBytes(inf, "A 1\r\nB 2\r\n"); },
                       "A 1\r\nB 2\r\n", "changed"},
            WriterCase{"Replace",
                       [](const std::string& inf) {
                           // The file is written beside the old one and renamed over it, so the
                           // path then names another file rather than the same file changed in
                           // place.
                           writeBytes(inf + ".new", "C 3\r\n");
                           std::filesystem::rename(inf + ".new", inf);
                       },
                       "C 3\r\n", "changed"},
            WriterCase{"Delete", [](const std::string& inf) { std::filesystem::remove(inf); },
                       std::nullopt, "deleted"})),
    [](const ::testing::TestParamInfo<std::tuple<CommandCase, WriterCase>>& param) {
        // This yields test names such as "SetEdit" and "RenameDelete".
        return std::string(std::get<0>(param.param).name) + std::get<1>(param.param).name;
    });

} // namespace
} // namespace trackloom::testing
