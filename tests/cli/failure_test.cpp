// SPDX-License-Identifier: GPL-3.0-or-later
// Every command on folders and files that cannot be read or written: exit 3, the file and the
// system's reason on standard error, and nothing changed.
#include "child_process.h"
#include "cli_fixture.h"
#include "immutable_flag.h"

#include <filesystem>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trackloom::testing {
namespace {

// Runs every command of the tool on tracks it cannot read or write, and checks the exact exit
// code, standard output and standard error, then compares the tree from before the run with the
// tree after it. A CommandCase holds one command and its arguments after the track, and
// argumentsFor joins them around a track path. ReadFailureTest and WriteFailureTest get each case
// through GetParam. Read failures come from a link to /proc/self/mem, missing folders, an empty
// argument, a file in place of a folder and UTF-16 text. Write failures come from a file size
// limit, the immutable flag, a shared sticky folder and /dev/full as output.
struct CommandCase {
    // The command name, first on the command line; the instantiations also use it as the name of
    // each test.
    std::string command;
    // What follows the track.
    std::vector<std::string> rest;
};

// Lets googletest print a case as its command name alone in failure messages, instead of the bytes
// of the struct.
void PrintTo(const CommandCase& testCase, std::ostream* out) {
    *out << testCase.command;
}

// Builds the command line in the order the tool reads it: the command, the track, then the rest.
// For example, {"set", {"A", "1"}} with track T gives set T A 1.
std::vector<std::string> argumentsFor(const CommandCase& command, const std::string& track) {
    std::vector<std::string> arguments = {command.command, track};
    arguments.insert(arguments.end(), command.rest.begin(), command.rest.end());
    return arguments;
}

// Names only: a file that fails every read cannot be compared by its content.
std::vector<std::string> namesUnder(const std::string& root) {
    std::vector<std::string> names;
    // Only paths are taken, never contents, so the link to /proc/self/mem is listed without ever
    // being read.
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        // Paths relative to the root, so the two lists compare the same entries whatever the root
        // is.
        names.push_back(std::filesystem::relative(item.path(), root).string());
    }
    // Sorted, because the iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

// One fixture for read failures, run once for each CommandCase in the instantiation below.
class ReadFailureTest : public CliTest, public ::testing::WithParamInterface<CommandCase> {};

// The kernel lists /proc/self/mem as an ordinary file, and reading it from its start fails.
TEST_P(ReadFailureTest, UnreadableDescriptionFile) {
    makeFolder(at("Track"));
    // The description file is a link, so the command reads the kernel file in its place.
    std::filesystem::create_symlink("/proc/self/mem", at("Track/Track.inf"));
    writeBytes(at("Track/Track.cam"), "camera");
    // Names only, because snapshot would have to read the link's target.
    const auto before = namesUnder(at(""));
    EXPECT_EQ(
        run(argumentsFor(GetParam(), at("Track"))),
        (CliRun{3, "",
                "trackloom-cli: cannot read " + at("Track/Track.inf") + ": Input/output error\n"}));
    EXPECT_EQ(namesUnder(at("")), before);
    // The link is still there, not replaced by a saved file.
    EXPECT_EQ(std::filesystem::read_symlink(at("Track/Track.inf")), "/proc/self/mem");
}

TEST_P(ReadFailureTest, MissingFolder) {
    EXPECT_EQ(run(argumentsFor(GetParam(), at("Gone"))),
              (CliRun{3, "",
                      "trackloom-cli: cannot read the folder " + at("Gone") +
                          ": No such file or directory\n"}));
    // The command created nothing, not even the missing folder.
    EXPECT_TRUE(snapshot().empty());
}

// An empty argument, such as an unset variable in a script, never means the working folder.
TEST_P(ReadFailureTest, EmptyTrack) {
    const std::string track = makeTrack("Track", "A 1\r\n");
    const auto before = snapshot();
    // The working folder is a real track. If the empty argument meant that folder, the command
    // would find the track and succeed. The expected message shows an empty name between "folder"
    // and the colon.
    EXPECT_EQ(
        run(argumentsFor(GetParam(), ""), {.fileSizeLimit = {},
                                           .outputFile = {},
                                           .workingFolder = track,
                                           .addressSpaceLimit = {}}),
        (CliRun{3, "", "trackloom-cli: cannot read the folder : No such file or directory\n"}));
    EXPECT_EQ(snapshot(), before);
}

TEST_P(ReadFailureTest, FileInPlaceOfTheFolder) {
    writeBytes(at("Track"), "a file, not a folder");
    EXPECT_EQ(
        run(argumentsFor(GetParam(), at("Track"))),
        (CliRun{3, "",
                "trackloom-cli: cannot read the folder " + at("Track") + ": Not a directory\n"}));
    // The file is still the only entry and keeps its bytes.
    EXPECT_EQ(snapshot(), (std::map<std::string, std::string>{{"Track", "a file, not a folder"}}));
}

// Edited as bytes, text with a NUL in every other byte would be ruined: no command works on it.
TEST_P(ReadFailureTest, Utf16DescriptionFile) {
    // The length of 8 is given because the literal holds NUL bytes, which would otherwise end the
    // string early.
    const std::string track = makeTrack("Track", std::string("\xff\xfe"
                                                             "A\0 \0"
                                                             "1\0",
                                                             8));
    const auto before = snapshot();
    EXPECT_EQ(run(argumentsFor(GetParam(), track)),
              (CliRun{3, "",
                      "trackloom-cli: cannot edit " + track +
                          "/Track.inf: it is UTF-16 text; only text of one byte a character "
                          "(Windows-1252) can be edited\n"}));
    EXPECT_EQ(snapshot(), before);
}

// Each case is named by its command, so each test reports which command failed. Unlike the test
// below, check is part of this list.
INSTANTIATE_TEST_SUITE_P(Commands, ReadFailureTest,
                         ::testing::Values(CommandCase{"show", {}}, CommandCase{"get", {"A"}},
                                           CommandCase{"set", {"A", "1"}},
                                           CommandCase{"format", {}},
                                           CommandCase{"rename", {"New"}},
                                           CommandCase{"check", {}}),
                         [](const auto& testCase) { return testCase.param.command; });

// check is left out of the list, because it reports a missing description file as a finding rather
// than as a read failure.
TEST_F(CliTest, NoDescriptionFileIsAReadFailureForEveryCommandButCheck) {
    makeFolder(at("Track"));
    const std::string err =
        "trackloom-cli: cannot read " + at("Track/Track.inf") + ": No such file or directory\n";
    for (const CommandCase& command :
         {CommandCase{"show", {}}, CommandCase{"get", {"A"}}, CommandCase{"set", {"A", "1"}},
          CommandCase{"format", {}}, CommandCase{"rename", {"New"}}}) {
        EXPECT_EQ(run(argumentsFor(command, at("Track"))), (CliRun{3, "", err})) << command.command;
    }
    // The folder entry, shown with a trailing slash and no bytes, is the only thing left.
    EXPECT_EQ(snapshot(), (std::map<std::string, std::string>{{"Track/", ""}}));
}

// A folder copied or renamed in a file manager still holds the description file of its old name.
TEST_F(CliTest, NoDescriptionFileNamesTheOtherTracksOne) {
    // The folder is named Copy, but its description file is Old.inf.
    const std::string copy = makeTrack("Copy", "A 1\r\n", "Old.inf");
    writeBytes(copy + "/Old.cam", "camera");
    const auto before = snapshot();
    const std::string why = ": No such file or directory (the folder holds Old.inf and track "
                            "files of that name: was it copied or renamed?)\n";
    EXPECT_EQ(run({"show", copy}),
              (CliRun{3, "", "trackloom-cli: cannot read " + copy + "/Copy.inf" + why}));
    // check exits with 1 and writes its findings to standard output, with nothing on standard
    // error.
    EXPECT_EQ(run({"check", copy}),
              (CliRun{1,
                      copy +
                          ": no description file Copy.inf, but Old.inf and track files of that "
                          "name: was the folder copied or renamed?\n" +
                          copy +
                          ": file Old.cam carries the name Old, not the folder's name Copy: "
                          "renaming the track to Copy finishes the rename\n" +
                          copy +
                          ": file Old.inf carries the name Old, not the folder's name Copy: "
                          "renaming the track to Copy finishes the rename\n",
                      ""}));
    EXPECT_EQ(snapshot(), before);
}

// Only the commands that write are run here.
class WriteFailureTest : public CliTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(WriteFailureTest, FileSizeLimitLeavesThePreviousFile) {
    const std::string track = makeTrack("Track", "A 1\r\n");
    writeBytes(track + "/Track.cam", "camera");
    const auto before = snapshot();
    // A file size limit of 16 bytes makes the save fail with File too large. The snapshot that
    // follows shows the previous file kept as it was.
    EXPECT_EQ(
        run(argumentsFor(GetParam(), track),
            {.fileSizeLimit = 16, .outputFile = {}, .workingFolder = {}, .addressSpaceLimit = {}}),
        (CliRun{3, "", "trackloom-cli: Could not save " + track + "/Track.inf\nFile too large\n"}));
    EXPECT_EQ(snapshot(), before);
}

TEST_P(WriteFailureTest, ImmutableFolderLeavesThePreviousFile) {
    const std::string track = makeTrack("Track", "A 1\r\n");
    const auto before = snapshot();
    // The flag is set on the track folder. Setting it needs privileges, so the test is skipped
    // where the system refuses.
    reliability::ImmutableFlag flag(track);
    if (!flag.ok()) {
        GTEST_SKIP() << reliability::immutableRefused;
    }
    // rename checks the folder before it saves, so its message differs from the save failure of
    // set and format.
    const std::string why =
        GetParam().command == "rename"
            ? "Nothing was saved.\nThe folder " + track +
                  " cannot be renamed: it is marked immutable or append-only (chattr +i or +a)."
            : "Could not save " + track + "/Track.inf\nOperation not permitted";
    EXPECT_EQ(run(argumentsFor(GetParam(), track)),
              (CliRun{3, "", "trackloom-cli: " + why + "\n"}));
    flag.clear();
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, WriteFailureTest,
                         ::testing::Values(CommandCase{"set", {"A", "2"}},
                                           CommandCase{"format", {}},
                                           CommandCase{"rename", {"New"}}),
                         [](const auto& testCase) { return testCase.param.command; });

// A folder the system would refuse to rename is found out before anything is written.
TEST_F(CliTest, FolderRenameRefusedByTheSystemWritesNothing) {
    const std::string track = makeTrack("Track", "A 1\r\n");
    writeBytes(track + "/Track.cam", "camera");
    const auto before = snapshot();
    // This time the flag is on the folder of tracks, the track's parent, not on the track itself.
    reliability::ImmutableFlag flag(at(""));
    if (!flag.ok()) {
        GTEST_SKIP() << reliability::immutableRefused;
    }
    EXPECT_EQ(run({"rename", track, "New"}),
              (CliRun{3, "",
                      "trackloom-cli: Nothing was saved.\nThe folder " + track +
                          " cannot be renamed: its parent folder is marked immutable or "
                          "append-only (chattr +i or +a).\n"}));
    flag.clear();
    EXPECT_EQ(snapshot(), before);
}

// In a shared folder (sticky, as /tmp is) a file of another user's that the user may write
// but not replace: the script learns why, and the file stays as it was.
TEST_F(CliTest, SetOfAFileOnlyItsOwnerMayReplaceInASharedFolderSaysWhy) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make files of other users and act as one";
    }
    const uid_t user = 65534;
    const std::string track = makeTrack("Track", "A 1\r\n");
    const std::string inf = track + "/Track.inf";
    // The folder of tracks can be entered by every user but written only by its owner.
    ASSERT_EQ(::chmod(at("").c_str(), 0755), 0);
    ASSERT_EQ(::chown(track.c_str(), 2345, 2345), 0);
    // Mode 01777 sets the sticky bit and lets every user write the track folder, which is owned by
    // another id.
    ASSERT_EQ(::chmod(track.c_str(), 01777), 0);
    ASSERT_EQ(::chown(inf.c_str(), 2346, 2346), 0);
    // The file is writable by all but owned by a third id, so the user may write it but not
    // replace it in the sticky folder.
    ASSERT_EQ(::chmod(inf.c_str(), 0666), 0);
    const auto before = snapshot();

    // Only the child drops root, so the test process can still take the snapshot.
    const ChildOutcome child = runInChild([&] {
        // Groups and group id are set before the user id, because once the user id is given up the
        // process can no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(user, user, user) != 0 ||
            ::setresuid(user, user, user) != 0) {
            return std::string("cannot become the user");
        }
        const CliRun set = run({"set", track, "A", "2"});
        // The exit code, output and error are packed into one string, since the outcome crosses
        // from the child as text.
        return std::to_string(set.exitCode) + " " + set.out + "|" + set.err;
    });

    EXPECT_EQ(child.output,
              "3 |trackloom-cli: Could not save " + inf + "\nThe folder " + track +
                  " is shared (its sticky bit is set, as on /tmp): only the owner of Track.inf or "
                  "of the folder may replace Track.inf, though you may write it. Ask the owner of "
                  "Track.inf to save the track, or copy the track into a folder of your own.\n");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CliTest, OutputThatCannotBeWrittenIsAFailure) {
    const std::string track = makeTrack("Track", "A 1\r\n");
    // Every write to /dev/full fails with No space left on device, so show cannot print its
    // output.
    EXPECT_EQ(run({"show", track}, {.fileSizeLimit = {},
                                    .outputFile = "/dev/full",
                                    .workingFolder = {},
                                    .addressSpaceLimit = {}}),
              (CliRun{3, "", "trackloom-cli: cannot write the output: No space left on device\n"}));
}

} // namespace
} // namespace trackloom::testing
