// SPDX-License-Identifier: GPL-3.0-or-later
// show and get read a track as the window reads it, and print exactly what scripts rely on.
#include "cli_fixture.h"

namespace trackloom::testing {
namespace {

// Each case is one track. `inf` holds the description file's bytes as written. `shown` is the
// exact stdout of plain show, with every line ended by a line feed. `jsonEntries` is the
// comma-joined objects that the JSON test puts between the brackets of "entries".
struct ShowCase {
    std::string name;
    // These raw bytes are read as Windows-1252, with whatever line ends the case gives, including
    // none after the last line.
    std::string inf;
    // The description file's name, when not the folder's own.
    std::string infName;
    // Each entry prints as label, tab, value, and then a tab and the comment only when the entry
    // has a comment. A file with no entries prints nothing at all.
    std::string shown;
    // The entries array of the JSON document.
    std::string jsonEntries;
};

// Printing only the name keeps test failure output readable, since `inf` holds control and
// non-UTF-8 bytes.
void PrintTo(const ShowCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class ShowTest : public CliTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowTest, PrintsEveryEntryInFileOrder) {
    // An empty `infName` makes the file be named after the folder, giving Track.inf; the JSON test
    // below assumes the same default.
    const std::string track = makeTrack("Track", GetParam().inf, GetParam().infName);
    EXPECT_EQ(run({"show", track}), (CliRun{0, GetParam().shown, ""}));
}

TEST_P(ShowTest, JsonHoldsTheSameEntriesDecodedFromWindows1252) {
    const std::string track = makeTrack("Track", GetParam().inf, GetParam().infName);
    // The "file" member names the file that was actually read. In FileNamedInAnotherCase that is
    // TRACK.INF, not the folder's spelling.
    const std::string file =
        track + "/" + (GetParam().infName.empty() ? "Track.inf" : GetParam().infName);
    EXPECT_EQ(run({"show", "--json", track}),
              (CliRun{0,
                      "{\"track\":\"" + track + "\",\"file\":\"" + file + "\",\"entries\":[" +
                          GetParam().jsonEntries + "]}\n",
                      ""}));
}

// Show trims the blank after "; far", skips comment lines and a line holding only blanks, and
// keeps a last line that has no line end. Every duplicate label is listed in its own spelling.
// JSON escapes quotes and backslashes that plain output leaves as they are.
INSTANTIATE_TEST_SUITE_P(
    Files, ShowTest,
    ::testing::Values(
        ShowCase{"CommentsAndBlankLines",
                 "; head\r\n\r\nNAME\t'Dock by Ann'\r\nFARCLIP\t\t100\t; far \r\n  \t\r\n; c\r\n",
                 "", "NAME\t'Dock by Ann'\nFARCLIP\t100\t; far\n",
                 R"({"label":"NAME","value":"'Dock by Ann'","comment":""},)"
                 R"({"label":"FARCLIP","value":"100","comment":"; far"})"},
        ShowCase{"DuplicateAndCaseVariantLabels",
                 "FARCLIP 1\r\nfarclip 2\r\nFarClip 3 ;x\r\nFARCLIP 4", "",
                 "FARCLIP\t1\nfarclip\t2\nFarClip\t3\t;x\nFARCLIP\t4\n",
                 R"({"label":"FARCLIP","value":"1","comment":""},)"
                 R"({"label":"farclip","value":"2","comment":""},)"
                 R"({"label":"FarClip","value":"3","comment":";x"},)"
                 R"({"label":"FARCLIP","value":"4","comment":""})"},
        ShowCase{"LineFeedsAlone", "A 1\nB 2\n", "", "A\t1\nB\t2\n",
                 R"({"label":"A","value":"1","comment":""},)"
                 R"({"label":"B","value":"2","comment":""})"},
        ShowCase{"CarriageReturnsAlone", "A 1\rB\t2 ; two\r", "", "A\t1\nB\t2\t; two\n",
                 R"({"label":"A","value":"1","comment":""},)"
                 R"({"label":"B","value":"2","comment":"; two"})"},
        // Decoded from Windows-1252; its undefined bytes are C1 controls, shown as \xHH.
        ShowCase{"TextsInUtf8", "NAME caf\xe9 \"x\\y\" ;\x80\x81\r\n", "",
                 "NAME\tcaf\xc3\xa9 \"x\\y\"\t;\xe2\x82\xac\\x81\n",
                 "{\"label\":\"NAME\",\"value\":\"caf\xc3\xa9 \\\"x\\\\y\\\"\","
                 "\"comment\":\";\xe2\x82\xac\xc2\x81\"}"},
        // A tab inside a text must not read as the next column.
        ShowCase{"TabsInsideTheValue", "L\ta\tb ; c", "", "L\ta\\x09b\t; c\n",
                 R"({"label":"L","value":"a\tb","comment":"; c"})"},
        ShowCase{"FileNamedInAnotherCase", "A 1\r\n", "TRACK.INF", "A\t1\n",
                 R"({"label":"A","value":"1","comment":""})"},
        ShowCase{"EmptyFile", "", "", "", ""}),
    [](const auto& testCase) { return testCase.param.name; });

// --raw gives what the file holds, byte for byte, control characters included.
TEST_F(CliTest, RawPrintsTheFilesOwnBytes) {
    // This holds a control byte (\x01), a Windows-1252 letter (\xe9), a byte 1252 leaves undefined
    // (\x81), and tabs inside a value.
    const std::string track = makeTrack("Track", "NAME caf\x01\xe9 ;\x81\r\nL\ta\tb\r\n");
    // Raw output still turns the separator into one tab and each line end into a line feed. Only
    // the texts stay byte for byte, so a tab inside a value is not escaped here.
    EXPECT_EQ(run({"show", "--raw", track}),
              (CliRun{0, "NAME\tcaf\x01\xe9\t;\x81\nL\ta\tb\n", ""}));
    // --raw is accepted after the operands as well.
    EXPECT_EQ(run({"get", track, "name", "--raw"}), (CliRun{0, "caf\x01\xe9\n", ""}));
    // Without --raw, the control byte becomes the four characters \x01 and \xe9 becomes its UTF-8
    // form.
    EXPECT_EQ(run({"get", track, "name"}), (CliRun{0, "caf\\x01\xc3\xa9\n", ""}));
    // Raw bytes cannot go into UTF-8 JSON, so the pair is a usage error with exit code 2.
    EXPECT_EQ(run({"show", "--raw", "--json", track}).exitCode, 2);
}

// What get prints, set takes back unchanged: both speak UTF-8.
TEST_F(CliTest, SetTakesBackWhatGetPrints) {
    // The literal is split because a hex escape swallows every hex digit after it, so "\xeda"
    // would be a single escape.
    const std::string inf = "NAME 'Luc\xed"
                            "a by S\xf8ren' ; \x80\r\n";
    const std::string track = makeTrack("Track", inf);
    const CliRun got = run({"get", track, "NAME"});
    ASSERT_EQ(got.exitCode, 0);
    ASSERT_EQ(got.out, "'Luc\xc3\xad"
                       "a by S\xc3\xb8ren'\n");
    // The substr drops the line feed that get appends, so set receives exactly the UTF-8 text.
    EXPECT_EQ(run({"set", track, "NAME", got.out.substr(0, got.out.size() - 1)}).exitCode, 0);
    // Options may come before the operands. The file must hold the original Windows-1252 bytes
    // again, not the UTF-8 text.
    EXPECT_EQ(run({"get", "--raw", track, "NAME"}).out, "'Luc\xed"
                                                        "a by S\xf8ren'\n");
}

TEST_F(CliTest, ShowTakesAFolderWithATrailingSeparator) {
    const std::string track = makeTrack("Track", "A 1\r\n");
    // Trailing separators do not change which folder is read or what is printed.
    EXPECT_EQ(run({"show", track + "//"}), (CliRun{0, "A\t1\n", ""}));
}

struct GetCase {
    std::string label;
    CliRun expected;
};

void PrintTo(const GetCase& testCase, std::ostream* out) {
    *out << testCase.label;
}

class GetTest : public CliTest, public ::testing::WithParamInterface<GetCase> {};

TEST_P(GetTest, PrintsTheValueTheWindowReads) {
    // FARCLIP appears twice in different cases, EMPTY has only a comment, \xe9T is a Windows-1252
    // label, and WIDE's value has an inner double blank.
    const std::string inf = "; c\r\nFARCLIP 1\r\nfarclip 2 ; second\r\nEMPTY ; none\r\n"
                            "\xe9T caf\xe9\r\nWIDE a  b\r\n";
    const std::string track = makeTrack("Track", inf);
    EXPECT_EQ(run({"get", track, GetParam().label}), GetParam().expected);
    // get never writes: the file's bytes are unchanged for every case, refusals included.
    EXPECT_EQ(readBytes(track + "/Track.inf"), inf);
}

// A label that is absent prints nothing and exits 1. A label that could never be stored exits 2
// with the reason. Names use the index because labels such as "A B" are not valid test names.
INSTANTIATE_TEST_SUITE_P(
    Labels, GetTest,
    ::testing::Values(
        GetCase{"FARCLIP", {0, "1\n", ""}}, GetCase{"farclip", {0, "1\n", ""}},
        GetCase{"FarClip", {0, "1\n", ""}}, GetCase{"EMPTY", {0, "\n", ""}},
        GetCase{"WIDE", {0, "a  b\n", ""}},
        // Given in UTF-8, stored in Windows-1252; only ASCII letters ignore their case.
        GetCase{"\xc3\xa9t", {0, "caf\xc3\xa9\n", ""}}, GetCase{"\xc3\x89T", {1, "", ""}},
        GetCase{"MISSING", {1, "", ""}},
        GetCase{"A B",
                {2, "",
                 "trackloom-cli: the label \"A B\" cannot be stored: a label holds no blanks or "
                 "control characters\n"}},
        GetCase{"\xe4\xb8\xad",
                {2, "",
                 "trackloom-cli: the label \"\xe4\xb8\xad\" cannot be stored: it is not UTF-8 "
                 "text of characters that Windows-1252 holds\n"}}),
    [](const auto& testCase) { return "Case" + std::to_string(testCase.index); });

} // namespace
} // namespace trackloom::testing
