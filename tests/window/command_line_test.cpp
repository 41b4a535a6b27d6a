// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "path_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trackloom {
namespace {

CommandLine read(const QStringList& words) {
    // Puts a program name in front because readCommandLine expects the list to begin with it, as
    // argv does.
    return readCommandLine(QStringList{QStringLiteral("trackloom")} + words);
}

// One table row: name also names the test instance; words come after the program name; an empty
// expected text means that stream must be empty, otherwise it must contain the text.
struct Answer {
    const char* name;
    QStringList words;
    int status;
    const char* standardOutputHolds;
    const char* standardErrorHolds;
};

// gtest prints the case name for a failing instance instead of the struct's bytes.
void PrintTo(const Answer& answer, std::ostream* out) {
    *out << answer.name;
}

class CommandLineAnswerTest : public ::testing::TestWithParam<Answer> {};

// Questions the program answers without a window: what it prints where, and its exit status.
TEST_P(CommandLineAnswerTest, PrintsAndEnds) {
    const Answer& answer = GetParam();
    const CommandLine commandLine = read(answer.words);
    // Every case here ends the program before a window opens, so an exit status is set and no
    // start folder.
    ASSERT_TRUE(commandLine.exitStatus.has_value());
    EXPECT_EQ(*commandLine.exitStatus, answer.status);
    EXPECT_TRUE(commandLine.startFolder.isEmpty());
    const auto holds = [](const QString& text, const char* part) {
        return *part == '\0' ? text.isEmpty() : text.contains(QString::fromUtf8(part));
    };
    EXPECT_TRUE(holds(commandLine.standardOutput, answer.standardOutputHolds))
        << commandLine.standardOutput.toStdString();
    EXPECT_TRUE(holds(commandLine.standardError, answer.standardErrorHolds))
        << commandLine.standardError.toStdString();
}

// Help and version answer on standard output with status 0, even with a folder after --help; bad
// options and a second folder answer on standard error with status 2; the version text is the
// exact line built from TRACKLOOM_VERSION.
INSTANTIATE_TEST_SUITE_P(
    Answers, CommandLineAnswerTest,
    ::testing::Values(
        Answer{"Help", {QStringLiteral("--help")}, 0, "[FOLDER]", ""},
        Answer{"ShortHelp", {QStringLiteral("-h")}, 0, "--version", ""},
        Answer{
            "HelpBeforeAFolder", {QStringLiteral("--help"), QStringLiteral("/")}, 0, "Usage:", ""},
        Answer{
            "Version", {QStringLiteral("--version")}, 0, "trackloom " TRACKLOOM_VERSION "\n", ""},
        Answer{"ShortVersion", {QStringLiteral("-v")}, 0, "GNU GPL version 3 or later", ""},
        Answer{"UnknownOption", {QStringLiteral("--bogus")}, 2, "", "Unknown option 'bogus'"},
        Answer{"UnknownOptionAfterAFolder",
               {QStringLiteral("/"), QStringLiteral("-x")},
               2,
               "",
               "Usage:"},
        Answer{
            "TwoFolders", {QStringLiteral("/"), QStringLiteral("/tmp")}, 2, "", "only one folder"}),
    [](const ::testing::TestParamInfo<Answer>& param) { return std::string(param.param.name); });

class CommandLineFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Builds tracks/Harbour, a folder named -dash and a plain file notes.txt, then makes root
        // the working folder so relative arguments resolve inside it.
        ASSERT_TRUE(root.isValid());
        startFolder = QDir::currentPath();
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("tracks/Harbour")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("-dash")));
        QFile file(root.filePath(QStringLiteral("notes.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir::setCurrent(root.path()));
    }
    void TearDown() override { QDir::setCurrent(startFolder); }

    QTemporaryDir root;
    QString startFolder;
};

TEST_F(CommandLineFolderTest, NoArgumentOpensTheRememberedFolder) {
    // No exit status means the window starts; an empty startFolder leaves the choice of folder to
    // the window.
    const CommandLine commandLine = read({});
    EXPECT_FALSE(commandLine.exitStatus.has_value());
    EXPECT_TRUE(commandLine.startFolder.isEmpty());
    EXPECT_TRUE(commandLine.standardOutput.isEmpty());
    EXPECT_TRUE(commandLine.standardError.isEmpty());
    EXPECT_TRUE(commandLine.windowNotice.isEmpty());
}

TEST_F(CommandLineFolderTest, AFolderIsOpenedByItsFullPath) {
    // The canonical path is used on both sides because the temporary folder's path can pass
    // through symbolic links.
    const QString harbour = QDir(root.path()).canonicalPath() + QStringLiteral("/tracks/Harbour");
    for (const QString& given :
         {QStringLiteral("tracks/Harbour"), QStringLiteral("./tracks//Harbour/"), harbour}) {
        const CommandLine commandLine = read({given});
        EXPECT_FALSE(commandLine.exitStatus.has_value()) << given.toStdString();
        EXPECT_EQ(QDir(commandLine.startFolder).canonicalPath(), harbour) << given.toStdString();
        EXPECT_TRUE(QDir::isAbsolutePath(commandLine.startFolder));
        EXPECT_FALSE(commandLine.startFolder.endsWith(QLatin1Char('/')));
        EXPECT_TRUE(commandLine.standardError.isEmpty());
    }
}

TEST_F(CommandLineFolderTest, AFolderNamedLikeAnOptionFollowsTwoDashes) {
    // "--" ends the options, so -dash is taken as a folder.
    const CommandLine commandLine = read({QStringLiteral("--"), QStringLiteral("-dash")});
    EXPECT_FALSE(commandLine.exitStatus.has_value());
    EXPECT_TRUE(commandLine.startFolder.endsWith(QStringLiteral("/-dash")));
}

// Folders unpacked from old Windows archives carry names that are not UTF-8; the argument's bytes
// must reach the browser unchanged.
TEST_F(CommandLineFolderTest, AFolderWhoseNameIsNotUtf8KeepsItsBytes) {
    const std::string name = "Caf\xe9";
    ASSERT_EQ(::mkdir((pathToBytes(root.path()) + "/" + name).c_str(), 0755), 0);
    // Goes through argumentsOf with a real argv, the path that turns raw argument bytes into
    // QStrings; read() would start from QStrings already.
    char program[] = "trackloom";
    std::string given = name;
    char* argv[] = {program, given.data()};
    const CommandLine commandLine = readCommandLine(argumentsOf(2, argv));
    EXPECT_FALSE(commandLine.exitStatus.has_value());
    EXPECT_TRUE(commandLine.standardError.isEmpty()) << commandLine.standardError.toStdString();
    // Comparing bytes checks that they survived the trip through QString.
    EXPECT_EQ(pathToBytes(commandLine.startFolder), pathToBytes(root.path()) + "/" + name);
    ::rmdir((pathToBytes(root.path()) + "/" + name).c_str());
}

// A folder that cannot be opened is said on standard error and in the window; the program starts
// as without one.
TEST_F(CommandLineFolderTest, AMissingFolderOrAFileStartsOnTheRememberedFolder) {
    const struct {
        // Each case holds the argument, the exact standard error line with the program name in
        // front, and the notice the window shows.
        const char* given;
        const char* said;
        const char* shown;
    } cases[] = {
        {"tracks/Gone", "trackloom: tracks/Gone: no such folder\n",
         "There is no folder tracks/Gone."},
        {"notes.txt", "trackloom: notes.txt: not a folder\n", "notes.txt is not a folder."}};
    for (const auto& c : cases) {
        const CommandLine commandLine = read({QString::fromUtf8(c.given)});
        EXPECT_FALSE(commandLine.exitStatus.has_value()) << c.given;
        EXPECT_TRUE(commandLine.startFolder.isEmpty()) << c.given;
        EXPECT_TRUE(commandLine.standardOutput.isEmpty()) << c.given;
        EXPECT_EQ(commandLine.standardError, QString::fromUtf8(c.said));
        EXPECT_EQ(commandLine.windowNotice, QString::fromUtf8(c.shown));
    }
}

} // namespace
} // namespace trackloom

namespace trackloom {
namespace {

// QApplication takes its own options (and removes them) after the command line was read; they
// are no unknown options, and a folder beside them is still the one opened.
TEST(CommandLineQtOptionsTest, QtsOwnOptionsAreLeftToQt) {
    // Qt options with a separate value, with =value, with two dashes, alone, and mixed; in the
    // last case -x is the value of -qwindowtitle, so it must not be reported as an unknown option.
    const QStringList cases[] = {
        {QStringLiteral("-style"), QStringLiteral("Fusion")},
        {QStringLiteral("-style=Fusion")},
        {QStringLiteral("--platform"), QStringLiteral("offscreen")},
        {QStringLiteral("-reverse")},
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
         QStringLiteral("-qwindowtitle"), QStringLiteral("-x")},
    };
    for (const QStringList& options : cases) {
        const CommandLine alone =
            readCommandLine(QStringList{QStringLiteral("trackloom")} + options);
        EXPECT_FALSE(alone.exitStatus.has_value()) << options.join(' ').toStdString();
        EXPECT_TRUE(alone.standardError.isEmpty()) << alone.standardError.toStdString();

        const CommandLine withFolder = readCommandLine(QStringList{QStringLiteral("trackloom")} +
                                                       options + QStringList{QStringLiteral("/")});
        EXPECT_EQ(withFolder.startFolder, QStringLiteral("/")) << options.join(' ').toStdString();
    }
    const CommandLine misspelt = readCommandLine(
        {QStringLiteral("trackloom"), QStringLiteral("-styles"), QStringLiteral("/")});
    EXPECT_EQ(misspelt.exitStatus, 2);
}

} // namespace
} // namespace trackloom
