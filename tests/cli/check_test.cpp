// SPDX-License-Identifier: GPL-3.0-or-later
// check reports what a player or the window would trip over, one line a problem.
#include "cli_fixture.h"

#include <cctype>

namespace trackloom::testing {
namespace {

using namespace std::string_literals;

// One track folder built from the given files, together with the problems check must print for it,
// in that order.
struct CheckCase {
    std::string name;
    // The files of the track folder "Track", by name.
    std::map<std::string, std::string> files;
    // The problems, each after "TRACK: ".
    std::vector<std::string> problems;
};

// gtest calls PrintTo to show a parameter in failure messages; printing only the name keeps the
// raw file bytes out of them.
void PrintTo(const CheckCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class CheckTest : public CliTest, public ::testing::WithParamInterface<CheckCase> {};

// The expected output follows the order of problems, so each case also fixes the order check
// prints in. In TrackFilesInAnotherCase the file problems follow the byte order of the names:
// "TRACK.w -" comes before "TRACKa.bmp" because '.' < 'a', and capitals come before small letters.
TEST_P(CheckTest, PrintsEveryProblemOnItsOwnLine) {
    makeFolder(at("Track"));
    for (const auto& [name, bytes] : GetParam().files) {
        writeBytes(at("Track/" + name), bytes);
    }
    // Check must change no file in the tree, even when it reports problems.
    const auto before = snapshot();
    std::string out;
    for (const std::string& problem : GetParam().problems) {
        out += at("Track") + ": " + problem + "\n";
    }
    // The exit is 0 with nothing to report and 1 otherwise, and standard error stays empty.
    EXPECT_EQ(run({"check", at("Track")}), (CliRun{GetParam().problems.empty() ? 0 : 1, out, ""}));
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, CheckTest,
    ::testing::Values(
        CheckCase{"NothingToReport",
                  {{"Track.inf", "; c\r\nFARCLIP 20000\r\nFOGSTART 0\r\nWORLDRGBPER 1e2\r\n"
                                 "MODELRGBPER 99.5\r\ninstancergbper  +0 \r\n"
                                 "FOGCOLOR 0  255 12.5\r\nVERTFOGSTART -1.5\r\nVERTFOGEND\r\n"
                                 "NAME anything\r\n"},
                   {"Track.cam", ""},
                   {"Tracka.BMP", ""},
                   {"track.txt", ""},
                   // Files of two other tracks: left there, not part of a rename of this one.
                   {"Other.cam", ""},
                   {"Another.w", ""}},
                  {}},
        CheckCase{"SliderValues",
                  {{"Track.inf", "FARCLIP 20001\r\nFOGSTART far\r\nWORLDRGBPER -1\r\n"
                                 "modelrgbper 100.4 ; too bright\r\nINSTANCERGBPER\r\n"}},
                  {"line 1: FARCLIP \"20001\" is out of the range 0 to 20000",
                   "line 2: FOGSTART \"far\" is not a number",
                   "line 3: WORLDRGBPER \"-1\" is out of the range 0 to 100",
                   "line 4: modelrgbper \"100.4\" is out of the range 0 to 100",
                   "line 5: INSTANCERGBPER \"\" is not a number"}},
        CheckCase{"NumberBoxes",
                  {{"Track.inf", "\r\nVERTFOGSTART 12 m\r\n\r\nvertfogend 1,5\r\n"}},
                  {"line 2: VERTFOGSTART \"12 m\" is not a number",
                   "line 4: vertfogend \"1,5\" is not a number"}},
        CheckCase{"RepeatedLabelsInAnyCase",
                  {{"Track.inf", "FARCLIP 1\r\nA x\r\nfarclip 99999\r\nFarClip 2\r\na y\r\n"}},
                  {"line 3: farclip repeats the label of line 1, which is the one used",
                   "line 4: FarClip repeats the label of line 1, which is the one used",
                   "line 5: a repeats the label of line 2, which is the one used"}},
        CheckCase{"TrackFilesInAnotherCase",
                  {{"Track.inf", "A 1\r\n"},
                   {"track.cam", ""},
                   {"TRACKa.bmp", ""},
                   {"TRACK.w -", ""},
                   {"track.ca-", ""},
                   {"Track.FAN", ""},
                   {"track.txt", ""}},
                  {"file TRACK.w - does not start with the folder's name Track in the same "
                   "letter case",
                   "file TRACKa.bmp does not start with the folder's name Track in the same "
                   "letter case",
                   "file track.ca- does not start with the folder's name Track in the same "
                   "letter case",
                   "file track.cam does not start with the folder's name Track in the same "
                   "letter case"}},
        CheckCase{"DescriptionFileInAnotherCase",
                  {{"TRACK.INF", "FOGSTART 1\r\n"}},
                  {"file TRACK.INF does not start with the folder's name Track in the same "
                   "letter case"}},
        CheckCase{"NoDescriptionFile",
                  {{"Track.cam", ""}, {"track.fin", ""}},
                  {"no description file Track.inf",
                   "file track.fin does not start with the folder's name Track in the same "
                   "letter case"}},
        // CR alone is a line end of old editors that reads as well as CR LF: nothing to say.
        CheckCase{"CarriageReturnsAlone",
                  {{"Track.inf", "FARCLIP 1\rFOGSTART x\r"}},
                  {"line 2: FOGSTART \"x\" is not a number"}},
        CheckCase{"LineFeedsAlone",
                  {{"Track.inf", "FARCLIP 1\nFOGSTART x\n"}},
                  {"Track.inf ends its lines in LF alone; Save writes CR LF",
                   "line 2: FOGSTART \"x\" is not a number"}},
        CheckCase{"MixedLineEnds",
                  {{"Track.inf", "FARCLIP 1\r\nA 1\nB 2\rC 3\r\nD 4"}},
                  {"Track.inf mixes line ends (2 CR LF, 1 LF, 1 CR); Save writes CR LF"}},
        CheckCase{"ByteOrderMark",
                  {{"Track.inf", "\xef\xbb\xbfNAME x\r\n"}},
                  {"Track.inf starts with a UTF-8 byte order mark; Save leaves it out"}},
        CheckCase{"NulBytes",
                  {{"Track.inf", "A 1\r\nB \0x\0\r\nC\0\r\n"s}},
                  {"Track.inf holds 3 NUL bytes, the first on line 2"}},
        CheckCase{
            "OneNulByte", {{"Track.inf", "\0A 1\r\n"s}}, {"Track.inf holds a NUL byte, on line 1"}},
        CheckCase{"EmptyFile", {{"Track.inf", ""}}, {"Track.inf is empty"}},
        CheckCase{"ByteOrderMarkAlone",
                  {{"Track.inf", "\xef\xbb\xbf"}},
                  {"Track.inf starts with a UTF-8 byte order mark; Save leaves it out",
                   "Track.inf is empty"}}),
    [](const auto& testCase) { return testCase.param.name; });

// reported: whether check names the value as a problem.
struct FogColourCase {
    std::string name;
    std::string value;
    bool reported;
};

void PrintTo(const FogColourCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class FogColourCheckTest : public CliTest, public ::testing::WithParamInterface<FogColourCase> {};

TEST_P(FogColourCheckTest, ReportsAnythingButThreeNumbersOf0To255) {
    const std::string track = makeTrack("Track", "FOGCOLOR " + GetParam().value + "\r\n");
    std::string shown = GetParam().value;
    // Check shows a tab in a value as \x09, so "1\t2\t3" is expected as "1\x092\x093". Each search
    // starts again from the front, which works because the replacement holds no tab.
    for (std::size_t tab = shown.find('\t'); tab != std::string::npos; tab = shown.find('\t')) {
        shown.replace(tab, 1, "\\x09");
    }
    const std::string problem =
        track + ": line 1: FOGCOLOR \"" + shown + "\" is not three numbers of 0 to 255\n";
    EXPECT_EQ(run({"check", track}),
              GetParam().reported ? (CliRun{1, problem, ""}) : (CliRun{0, "", ""}));
}

// A fraction such as "12.5" passes, and so do runs of blanks; tabs between the numbers are
// reported.
INSTANTIATE_TEST_SUITE_P(Values, FogColourCheckTest,
                         ::testing::Values(FogColourCase{"Black", "0 0 0", false},
                                           FogColourCase{"White", "255 255 255", false},
                                           FogColourCase{"SeveralBlanks", "180  160   120", false},
                                           FogColourCase{"Fraction", "12.5 1 1", false},
                                           FogColourCase{"Above255", "256 0 0", true},
                                           FogColourCase{"Negative", "0 -1 0", true},
                                           FogColourCase{"TwoParts", "1 2", true},
                                           FogColourCase{"FourParts", "1 2 3 4", true},
                                           FogColourCase{"Words", "red green blue", true},
                                           FogColourCase{"Tabs", "1\t2\t3", true},
                                           FogColourCase{"Empty", "", true}),
                         [](const auto& testCase) { return testCase.param.name; });

// reason: the text check prints after the folder's name.
struct FolderNameCase {
    std::string name;
    std::string reason;
};

void PrintTo(const FolderNameCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class FolderNameCheckTest : public CliTest, public ::testing::WithParamInterface<FolderNameCase> {};

// A track whose folder rename would refuse as a new name cannot go to a player on Windows.
TEST_P(FolderNameCheckTest, ReportsANameRenameWouldRefuse) {
    // The description file is named after the folder too, for example con/con.inf.
    const std::string track = makeTrack(GetParam().name, "A 1\r\n");
    EXPECT_EQ(run({"check", track}), (CliRun{1,
                                             track + ": rename would refuse the folder's name " +
                                                 GetParam().name + ": " + GetParam().reason + "\n",
                                             ""}));
}

// The shared ending of every reason.
const std::string onWindows =
    ": Windows cannot hold such a name, and tracks are swapped with players on Windows.";

// "Lpt1.old" is refused as LPT1: the device name is matched in any letter case and with the part
// after the dot ignored.
INSTANTIATE_TEST_SUITE_P(
    Names, FolderNameCheckTest,
    ::testing::Values(
        FolderNameCase{"con", "The name CON is taken by a device on Windows" + onWindows},
        FolderNameCase{"Lpt1.old", "The name LPT1 is taken by a device on Windows" + onWindows},
        FolderNameCase{"Bad?", "A folder name may not hold any of < > : \" | ? *" + onWindows},
        FolderNameCase{"Dune.", "A folder name may not end in a blank or a dot" + onWindows}),
    [](const auto& testCase) {
        // Test names may hold only letters, digits and underscores, so "Bad?" becomes "Bad_" and
        // "Lpt1.old" becomes "Lpt1_old".
        std::string name;
        for (const char c : testCase.param.name) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_F(CliTest, CheckGoesOnAfterATrackItCannotReadAndExitsWithTheWorst) {
    const std::string good = makeTrack("Good", "FARCLIP 1\r\n");
    const std::string bad = makeTrack("Bad", "FARCLIP -5\r\n");
    // The missing folder comes before bad, yet bad's problem is still printed. Because 3 for a
    // folder it cannot read is worse than 1 for a problem, the run exits 3.
    EXPECT_EQ(run({"check", good, at("Gone"), bad}),
              (CliRun{3, bad + ": line 1: FARCLIP \"-5\" is out of the range 0 to 20000\n",
                      "trackloom-cli: cannot read the folder " + at("Gone") +
                          ": No such file or directory\n"}));
    // Without the folder it cannot read, the worst is a problem, so the exit is 1.
    EXPECT_EQ(run({"check", good, bad}).exitCode, 1);
    // A track given twice is checked twice and passes both times.
    EXPECT_EQ(run({"check", good, good}), (CliRun{0, "", ""}));
}

// The samples are copied out of the source tree first. Harbour has nothing to report, while Quarry
// and Saltflat each have one file in another letter case.
TEST_F(CliTest, CheckSamples) {
    for (const char* sample : {"Harbour", "Quarry", "Saltflat"}) {
        copySample(sample);
    }
    EXPECT_EQ(run({"check", at("Harbour"), at("Quarry"), at("Saltflat")}),
              (CliRun{1,
                      at("Quarry") +
                          ": file quarry.cam does not start with the folder's name Quarry in the "
                          "same letter case\n" +
                          at("Saltflat") +
                          ": file SALTFLAT.INF does not start with the folder's name Saltflat in "
                          "the same letter case\n",
                      ""}));
}

TEST_F(CliTest, CheckJsonHoldsEveryKindOfProblem) {
    // The description file is named "track.inf", not "Track.inf". Check still reads its lines and
    // reports the name as a file-name-case problem, not as a missing description file.
    const std::string track =
        makeTrack("Track",
                  "FARCLIP 20001\r\nFOGSTART \xe9t\xe9\r\nFOGCOLOR 1 2\r\nfarclip 3\r\n"
                  "VERTFOGEND x\"y\r\n",
                  "track.inf");
    // A folder with no files at all gives the no-description-file problem for Empty.inf.
    const std::string empty = at("Empty");
    makeFolder(empty);
    // The literal is split because a hex escape takes in every hex digit that follows, so "\xbfA"
    // would become one escape. The s suffix keeps the NUL byte and the CR LF after it.
    const std::string device = makeTrack("Con", "\xef\xbb\xbf"
                                                "A 1\nB \0\r\n"s);
    // Each lone byte E9 of the FOGSTART value comes out in the JSON as C3 A9. The quote in x"y is
    // escaped both in the message and in the value. Line problems come in line order, with the
    // file problem last.
    const std::string problems =
        R"({"kind":"out-of-range","message":"line 1: FARCLIP \"20001\" is out of the range 0 to 20000","line":1,"label":"FARCLIP","value":"20001","minimum":0,"maximum":20000},)"
        "{\"kind\":\"not-a-number\",\"message\":\"line 2: FOGSTART \\\"\xc3\xa9t\xc3\xa9\\\" is "
        "not a number\",\"line\":2,\"label\":\"FOGSTART\",\"value\":\"\xc3\xa9t\xc3\xa9\"},"
        R"({"kind":"fog-colour","message":"line 3: FOGCOLOR \"1 2\" is not three numbers of 0 to 255","line":3,"label":"FOGCOLOR","value":"1 2"},)"
        R"({"kind":"repeated-label","message":"line 4: farclip repeats the label of line 1, which is the one used","line":4,"label":"farclip","firstLine":1},)"
        R"({"kind":"not-a-number","message":"line 5: VERTFOGEND \"x\"y\" is not a number","line":5,"label":"VERTFOGEND","value":"x\"y"},)"
        R"({"kind":"file-name-case","message":"file track.inf does not start with the folder's name Track in the same letter case","file":"track.inf"})";
    const std::string refusal =
        "The name CON is taken by a device on Windows: Windows cannot hold such a name, and "
        "tracks are swapped with players on Windows.";
    // The folder-name problem comes last, after the problems in the file. The line-ends problem
    // carries all three counts, including "cr":0.
    const std::string deviceProblems =
        R"({"kind":"byte-order-mark","message":"Con.inf starts with a UTF-8 byte order mark; Save leaves it out","file":"Con.inf"},)"
        R"({"kind":"line-ends","message":"Con.inf mixes line ends (1 CR LF, 1 LF); Save writes CR LF","file":"Con.inf","crlf":1,"lf":1,"cr":0},)"
        R"({"kind":"nul-bytes","message":"Con.inf holds a NUL byte, on line 2","file":"Con.inf","line":2,"count":1},)"
        R"({"kind":"folder-name","message":"rename would refuse the folder's name Con: )" +
        refusal + R"(","reason":")" + refusal + "\"}";
    // "--json" stands between operands and still applies to every track. The JSON is one line that
    // lists the tracks in operand order.
    EXPECT_EQ(
        run({"check", track, "--json", empty, device}),
        (CliRun{
            1,
            "{\"tracks\":[{\"track\":\"" + track + "\",\"problems\":[" + problems +
                "]},{\"track\":\"" + empty +
                R"(","problems":[{"kind":"no-description-file","message":"no description file Empty.inf","file":"Empty.inf"}]},)" +
                "{\"track\":\"" + device + "\",\"problems\":[" + deviceProblems + "]}]}\n",
            ""}));
}

} // namespace
} // namespace trackloom::testing
