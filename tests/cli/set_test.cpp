// SPDX-License-Identifier: GPL-3.0-or-later
// set changes the entry get reads, adds what is missing in capitals, and saves as Save does;
// whatever it refuses leaves the file as it was.
#include "access_lists.h"
#include "cli_fixture.h"
#include "file_shapes.h"
#include "track_state.h"

namespace trackloom::testing {
namespace {

struct SetCase {
    std::string name;
    std::string inf;
    std::vector<std::string> pairs;
    std::string saved;
};

void PrintTo(const SetCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SetTest : public CliTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SetTest, SavesTheChangedTableInTheProgramsLayout) {
    const std::string track = makeTrack("Track", GetParam().inf);
    std::vector<std::string> arguments = {"set", track};
    arguments.insert(arguments.end(), GetParam().pairs.begin(), GetParam().pairs.end());
    EXPECT_EQ(run(arguments), (CliRun{0, "", ""}));
    EXPECT_EQ(readBytes(track + "/Track.inf"), layoutHeader + GetParam().saved);
}

// set must not leave get reading the old value of a label written in another case.
TEST_F(CliTest, GetReadsWhatSetStored) {
    const std::string track = makeTrack("Track", "farclip 100\r\nFARCLIP 200\r\n");
    ASSERT_EQ(run({"set", track, "FarClip", "300", "newLabel", "x"}).exitCode, 0);
    EXPECT_EQ(run({"get", track, "FARCLIP"}), (CliRun{0, "300\n", ""}));
    EXPECT_EQ(run({"get", track, "newlabel"}), (CliRun{0, "x\n", ""}));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SetTest,
    ::testing::Values(
        // The first entry of the label in any case is changed; its label and comment stay.
        SetCase{"ChangesTheEntryGetReads",
                "farclip 100 ; far\r\nFARCLIP 200\r\n",
                {"FARCLIP", "300"},
                "farclip\t\t300\t\t\t\t; far\r\nFARCLIP\t\t200\r\n"},
        SetCase{"AddsAMissingLabelInCapitals",
                "A 1\r\n",
                {"newLabel", "x y"},
                "A\t\t1\r\nNEWLABEL\tx y\r\n"},
        SetCase{"PairsTakeEffectInTurn",
                "A 1\r\n",
                {"b", "2", "B", "3", "a", "4"},
                "A\t\t4\r\nB\t\t3\r\n"},
        SetCase{"TextFromUtf8IsStoredInWindows1252",
                "NAME x\r\n",
                {"name", "Caf\xc3\xa9 \xe2\x82\xac"},
                "NAME\t\tCaf\xe9 \x80\r\n"},
        // The ends of a slider's range are within it.
        SetCase{"SliderValuesAtTheEndsOfTheirRange",
                "A 1\r\n",
                {"worldrgbper", "100", "FOGSTART", "0"},
                "A\t\t1\r\nWORLDRGBPER\t100\r\nFOGSTART\t0\r\n"},
        SetCase{"EmptyValue", "A 1 ; one\r\n", {"a", ""}, "A\t\t\t\t\t\t\t; one\r\n"},
        SetCase{"ValuesMayLookLikeOptionsAfterTwoDashes",
                "A 1\r\n",
                {"--", "A", "--5", "B", "-6"},
                "A\t\t--5\r\nB\t\t-6\r\n"},
        SetCase{"LineFeedsAlone", "A 1\nB 2\n", {"b", "3"}, "A\t\t1\r\nB\t\t3\r\n"},
        SetCase{"ByteOrderMarkIsDropped",
                "\xef\xbb\xbfNAME 'x by Ann' ; n\r\n",
                {"name", "'y by Ann'"},
                "NAME\t\t'y by Ann'\t\t\t; n\r\n"},
        SetCase{"CarriageReturnsAlone", "A 1\rB 2\r", {"b", "3"}, "A\t\t1\r\nB\t\t3\r\n"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(CliTest, SetWritesTheDescriptionFileThatWasRead) {
    const std::string track = copySample("Saltflat");
    const auto before = snapshot();
    ASSERT_EQ(run({"set", track, "mirage", "off"}), (CliRun{0, "", ""}));
    auto expected = before;
    expected["Saltflat/SALTFLAT.INF"] =
        layoutHeader + "NAME\t\t'Saltflat Sprint'\r\nFARCLIP\t\t20000\r\nFOGSTART\t15000\r\n"
                       "FOGCOLOR\t250 250 240\r\nWORLDRGBPER\t100\r\nMODELRGBPER\t100\r\n"
                       "INSTANCERGBPER\t100\r\nVERTFOGSTART\t0\r\nVERTFOGEND\t50\r\n"
                       "MIRAGE\t\toff\t\t\t\t; heat shimmer on the horizon\r\n";
    EXPECT_EQ(snapshot(), expected);
}

// Whoever the file's list lets change the track may still change it after set saved it.
TEST_F(CliTest, SetKeepsTheAccessControlListOfTheDescriptionFile) {
    const std::string inf = makeTrack("Track", "A 1\r\n") + "/Track.inf";
    const std::string list =
        "user::rw-,user:65534:rw-,group::r--,group:65534:rw-,mask::rw-,other::r--";
    if (const auto refused = setAccessList(inf, list)) {
        GTEST_SKIP() << *refused;
    }
    ASSERT_EQ(run({"set", at("Track"), "A", "2"}), (CliRun{0, "", ""}));
    EXPECT_EQ(readBytes(inf), layoutHeader + "A\t\t2\r\n");
    EXPECT_EQ(accessListOf(inf), list);
}

struct RefusalCase {
    std::string name;
    std::vector<std::string> pairs;
    std::string err;
};

void PrintTo(const RefusalCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SetRefusalTest : public CliTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SetRefusalTest, ExitsWithTwoAndChangesNothing) {
    const std::string track = makeTrack("Track", "A 1\r\n");
    std::vector<std::string> arguments = {"set", track, "A", "2"};
    arguments.insert(arguments.end(), GetParam().pairs.begin(), GetParam().pairs.end());
    EXPECT_EQ(run(arguments), (CliRun{2, "", "trackloom-cli: " + GetParam().err + "\n"}));
    EXPECT_EQ(readBytes(track + "/Track.inf"), "A 1\r\n");
}

const std::string notWindows1252 = "it is not UTF-8 text of characters that Windows-1252 holds";

INSTANTIATE_TEST_SUITE_P(
    Arguments, SetRefusalTest,
    ::testing::Values(
        RefusalCase{
            "EmptyLabel", {"", "1"}, "the label \"\" cannot be stored: a label cannot be empty"},
        RefusalCase{"BlankInLabel",
                    {"A B", "1"},
                    "the label \"A B\" cannot be stored: a label holds no blanks or control "
                    "characters"},
        RefusalCase{"SemicolonInLabel",
                    {"A;", "1"},
                    "the label \"A;\" cannot be stored: a semicolon would start a comment"},
        // A value the window's slider would show as 0, in any letter case of its label.
        RefusalCase{"AboveTheSlidersRange",
                    {"WORLDRGBPER", "500"},
                    "the value \"500\" of WORLDRGBPER is refused: its slider takes a number "
                    "from 0 to 100"},
        RefusalCase{"BelowTheSlidersRange",
                    {"farClip", "-1"},
                    "the value \"-1\" of farClip is refused: its slider takes a number from 0 "
                    "to 20000"},
        RefusalCase{"NotANumberForASlider",
                    {"fogstart", "far"},
                    "the value \"far\" of fogstart is refused: its slider takes a number from 0 "
                    "to 20000"},
        RefusalCase{"SemicolonInValue",
                    {"B", "1;2"},
                    "the value \"1;2\" cannot be stored: a semicolon would start a comment"},
        RefusalCase{"LineBreakInValue",
                    {"B", "1\n2"},
                    "the value \"1\\x0a2\" cannot be stored: a line break would start a new line"},
        RefusalCase{"BlankAtTheStartOfAValue",
                    {"B", " 1"},
                    "the value \" 1\" cannot be stored: the file does not keep blanks or control "
                    "characters at the start or end of a value"},
        RefusalCase{"CharacterOutsideWindows1252",
                    {"B", "\xe4\xb8\xad"},
                    "the value \"\xe4\xb8\xad\" cannot be stored: " + notWindows1252},
        RefusalCase{
            // The message names it as the window would show it: one line, a byte that is not
            // UTF-8 read as Windows-1252.
            "NotUtf8",
            {"B\xff", "1"},
            "the label \"B\xc3\xbf\" cannot be stored: " + notWindows1252}),
    [](const auto& testCase) { return testCase.param.name; });

// Arguments are checked before the track is read, so even a missing track gives the refusal.
TEST_F(CliTest, SetRefusesBeforeReadingTheTrack) {
    EXPECT_EQ(run({"set", at("Missing"), "A", "1;"}),
              (CliRun{2, "",
                      "trackloom-cli: the value \"1;\" cannot be stored: a semicolon would start "
                      "a comment\n"}));
    EXPECT_TRUE(snapshot().empty());
}

class ShapedFileSetTest : public CliTest, public ::testing::WithParamInterface<FileShape> {};

// Whatever letter case, line ends and byte order mark the file came with, set changes the entry
// get reads, keeps the file's spelling of its label, and the file reads back with the same
// entries.
TEST_P(ShapedFileSetTest, GetReadsWhatSetStoredAndTheFileReadsBack) {
    const std::string track = makeTrack("Track", shapedFile(GetParam()));
    EXPECT_EQ(run({"get", track, "name"}), (CliRun{0, "'Dock by Ann'\n", ""}));
    ASSERT_EQ(run({"set", track, "FARCLIP", "7000", "WorldRgbPer", "41"}), (CliRun{0, "", ""}));
    EXPECT_EQ(run({"get", track, "farclip"}), (CliRun{0, "7000\n", ""}));
    EXPECT_EQ(run({"get", track, "WORLDRGBPER"}), (CliRun{0, "41\n", ""}));

    const std::string written = readBytes(track + "/Track.inf");
    EXPECT_TRUE(written.starts_with(layoutHeader));
    EXPECT_TRUE(endsEveryLineInCrLf(written));
    TrackState readBack;
    readBack.infLines = RawLines::fromBytes(written);
    readBack.buildEntries();
    ASSERT_EQ(readBack.infEntries.size(), shapedEntries.size());
    for (std::size_t i = 0; i < shapedEntries.size(); ++i) {
        EXPECT_EQ(readBack.infEntries.label(i),
                  shapedLabel(shapedEntries[i].label, GetParam().labels));
    }
    EXPECT_EQ(readBack.getValue("farclip"), "7000");
    EXPECT_EQ(readBack.getValue("name"), "'Dock by Ann'");
}

INSTANTIATE_TEST_SUITE_P(Files, ShapedFileSetTest, ::testing::ValuesIn(fileShapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

} // namespace
} // namespace trackloom::testing
