// SPDX-License-Identifier: GPL-3.0-or-later
// The command line itself: help, version, and every way of calling it wrongly.
#include "cli_fixture.h"

#include <cstdio>
#include <memory>
#include <sstream>

namespace trackloom::testing {
namespace {

using UsageTest = CliTest;

// This two-line usage starts the --help text, and it follows the error when the command is missing
// or unknown.
const std::string programUsage = "Usage: trackloom-cli COMMAND [ARGUMENT...]\n"
                                 "       trackloom-cli -h | --help | -v | --version\n";

// For example, ("get", "get [--raw] TRACK LABEL") gives "Usage: trackloom-cli get [--raw] TRACK
// LABEL\nTry 'trackloom-cli get --help' for more.\n".
std::string commandUsage(const std::string& command, const std::string& synopsis) {
    return "Usage: trackloom-cli " + synopsis + "\nTry 'trackloom-cli " + command +
           " --help' for more.\n";
}

TEST_F(UsageTest, VersionIsTheProjectsVersionWithItsCopyright) {
    // TRACKLOOM_EXPECTED_VERSION must expand to a string literal, so that adjacent-literal
    // concatenation builds the first line.
    const std::string version =
        "trackloom-cli " TRACKLOOM_EXPECTED_VERSION "\n"
        "Copyright (C) 2026 The Trackloom developers\n"
        "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n";
    EXPECT_EQ(run({"--version"}), (CliRun{0, version, ""}));
    EXPECT_EQ(run({"-v"}), (CliRun{0, version, ""}));
}

TEST_F(UsageTest, ShortHelpIsTheHelp) {
    // Comparing whole CliRun values requires the exit code, stdout and stderr to be equal.
    EXPECT_EQ(run({"-h"}), run({"--help"}));
}

// Every help text fits a terminal of 80 columns.
TEST_F(UsageTest, HelpLinesFitEightyColumns) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--help"},
                                               {"show", "--help"},
                                               {"get", "--help"},
                                               {"set", "--help"},
                                               {"format", "--help"},
                                               {"rename", "--help"},
                                               {"check", "--help"}}) {
        std::istringstream help(run(arguments).out);
        // getline drops the line feed, so the limit applies to the visible text. size() counts
        // bytes, which match columns only for ASCII.
        for (std::string line; std::getline(help, line);) {
            EXPECT_LE(line.size(), 80U) << arguments.front() << ": " << line;
        }
    }
}

TEST_F(UsageTest, HelpOrVersionThatCannotBeWrittenIsAFailure) {
    for (const char* option : {"--help", "--version"}) {
        // Writing to /dev/full fails with ENOSPC. Help and version must report this and exit 3
        // rather than claim success.
        EXPECT_EQ(
            run({option}, {.fileSizeLimit = {},
                           .outputFile = "/dev/full",
                           .workingFolder = {},
                           .addressSpaceLimit = {}}),
            (CliRun{3, "", "trackloom-cli: cannot write the output: No space left on device\n"}))
            << option;
    }
}

TEST_F(UsageTest, HelpListsEveryCommandWithItsUsage) {
    const CliRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with(programUsage)) << help.out;
    // Each synopsis is looked for at the start of an indented line and with its following blank or
    // line end, so a synopsis that continues further does not match. Set's synopsis is followed by
    // a line end.
    for (const char* synopsis :
         {"\n  show [--json] [--raw] TRACK ", "\n  get [--raw] TRACK LABEL ",
          "\n  set TRACK LABEL VALUE [LABEL VALUE...]\n", "\n  format TRACK... ",
          "\n  rename TRACK NEWNAME ", "\n  check [--json] TRACK... "}) {
        EXPECT_NE(help.out.find(synopsis), std::string::npos) << synopsis;
    }
}

struct CommandHelpCase {
    std::vector<std::string> arguments;
    std::string firstLine;
};

void PrintTo(const CommandHelpCase& testCase, std::ostream* out) {
    *out << testCase.firstLine;
}

class CommandHelpTest : public CliTest, public ::testing::WithParamInterface<CommandHelpCase> {};

TEST_P(CommandHelpTest, PrintsTheCommandsUsageAndSucceeds) {
    const CliRun help = run(GetParam().arguments);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    // The command's usage line must be the first line and be followed by a blank line.
    EXPECT_TRUE(help.out.starts_with(GetParam().firstLine + "\n\n")) << help.out;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandHelpTest,
    ::testing::Values(
        CommandHelpCase{{"show", "--help"}, "Usage: trackloom-cli show [--json] [--raw] TRACK"},
        CommandHelpCase{{"get", "--help"}, "Usage: trackloom-cli get [--raw] TRACK LABEL"},
        CommandHelpCase{{"set", "--help"},
                        "Usage: trackloom-cli set TRACK LABEL VALUE [LABEL VALUE...]"},
        CommandHelpCase{{"format", "--help"}, "Usage: trackloom-cli format TRACK..."},
        CommandHelpCase{{"rename", "--help"}, "Usage: trackloom-cli rename TRACK NEWNAME"},
        CommandHelpCase{{"check", "--help"}, "Usage: trackloom-cli check [--json] TRACK..."},
        // Help wins over the operands, whatever they are.
        CommandHelpCase{{"rename", "no-such-track", "--help"},
                        "Usage: trackloom-cli rename TRACK NEWNAME"},
        // The short form, as before a command, instead of a track named "-h".
        CommandHelpCase{{"show", "-h"}, "Usage: trackloom-cli show [--json] [--raw] TRACK"},
        CommandHelpCase{{"get", "no-such-track", "-h"},
                        "Usage: trackloom-cli get [--raw] TRACK LABEL"}),
    [](const auto& testCase) {
        // Several cases share a command, so the index keeps names unique, for example "rename6".
        return testCase.param.arguments.front() + std::to_string(testCase.index);
    });

struct WrongUsageCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string err;
};

void PrintTo(const WrongUsageCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class WrongUsageTest : public CliTest, public ::testing::WithParamInterface<WrongUsageCase> {};

// Every wrong call exits 2, prints nothing on stdout, and puts the error, usage and hint on
// stderr.
TEST_P(WrongUsageTest, ExitsWithTwoAndTheUsageOnStandardError) {
    EXPECT_EQ(run(GetParam().arguments), (CliRun{2, "", GetParam().err}));
}

const std::string showUsage = commandUsage("show", "show [--json] [--raw] TRACK");
const std::string getUsage = commandUsage("get", "get [--raw] TRACK LABEL");
const std::string setUsage = commandUsage("set", "set TRACK LABEL VALUE [LABEL VALUE...]");

// Options are checked before operands are counted, as JsonOnGet shows. An odd number of arguments
// after set's TRACK is refused like none. An option given to check does not count as a TRACK.
INSTANTIATE_TEST_SUITE_P(
    Table, WrongUsageTest,
    ::testing::Values(
        WrongUsageCase{"NoCommand",
                       {},
                       "trackloom-cli: no command given\n" + programUsage +
                           "Try 'trackloom-cli --help' for more.\n"},
        WrongUsageCase{"UnknownCommand",
                       {"list", "x"},
                       "trackloom-cli: no command list\n" + programUsage +
                           "Try 'trackloom-cli --help' for more.\n"},
        WrongUsageCase{
            "ShowWithoutTrack", {"show"}, "trackloom-cli: show takes one TRACK\n" + showUsage},
        WrongUsageCase{"ShowWithTwoTracks",
                       {"show", "a", "b"},
                       "trackloom-cli: show takes one TRACK\n" + showUsage},
        WrongUsageCase{"UnknownOption",
                       {"show", "--verbose", "a"},
                       "trackloom-cli: show has no option --verbose\n" + showUsage},
        WrongUsageCase{"GetWithoutLabel",
                       {"get", "a"},
                       "trackloom-cli: get takes a TRACK and a LABEL\n" + getUsage},
        WrongUsageCase{"JsonOnGet",
                       {"get", "--json", "a", "b"},
                       "trackloom-cli: get has no option --json\n" + getUsage},
        WrongUsageCase{"JsonAndRaw",
                       {"show", "--json", "--raw", "a"},
                       "trackloom-cli: show takes --json or --raw, not both\n" + showUsage},
        WrongUsageCase{"SetWithoutPair",
                       {"set", "a"},
                       "trackloom-cli: set takes a TRACK and one or more LABEL VALUE pairs\n" +
                           setUsage},
        WrongUsageCase{"SetWithHalfAPair",
                       {"set", "a", "L", "1", "M"},
                       "trackloom-cli: set takes a TRACK and one or more LABEL VALUE pairs\n" +
                           setUsage},
        WrongUsageCase{"FormatWithoutTrack",
                       {"format"},
                       "trackloom-cli: format takes one or more TRACKs\n" +
                           commandUsage("format", "format TRACK...")},
        WrongUsageCase{"RenameWithoutName",
                       {"rename", "a"},
                       "trackloom-cli: rename takes a TRACK and a NEWNAME\n" +
                           commandUsage("rename", "rename TRACK NEWNAME")},
        WrongUsageCase{"CheckWithoutTrack",
                       {"check", "--json"},
                       "trackloom-cli: check takes one or more TRACKs\n" +
                           commandUsage("check", "check [--json] TRACK...")}),
    [](const auto& testCase) { return testCase.param.name; });

// The program runs where Qt is not installed: nothing of it may be linked.
TEST_F(UsageTest, ProgramLinksNoQt) {
    // TRACKLOOM_CLI must be a string literal holding the program's path. It is single-quoted for
    // the shell that popen starts.
    const std::string command = "ldd '" TRACKLOOM_CLI "'";
    std::unique_ptr<FILE, decltype(&::pclose)> pipe(::popen(command.c_str(), "r"), &::pclose);
    // popen returns null when it cannot start the shell; the test stops there rather than read
    // from null.
    ASSERT_TRUE(pipe);
    std::string libraries;
    char buffer[512];
    // fread returns 0 at end of output or on error, which ends the loop.
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
        libraries.append(buffer, got);
    }
    // If ldd printed no library list, because it failed or the program is not dynamically linked,
    // the Qt check would pass on empty text. Requiring libc proves that a real list was read.
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    // Any library whose path holds "Qt" fails the test.
    EXPECT_EQ(libraries.find("Qt"), std::string::npos) << libraries;
}

} // namespace
} // namespace trackloom::testing
