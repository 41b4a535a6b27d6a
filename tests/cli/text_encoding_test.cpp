// SPDX-License-Identifier: GPL-3.0-or-later
// One encoding on every output: names as the window shows them in plain output, losslessly in
// JSON, read back by a real JSON parser.
#include "cli_fixture.h"

#include <cstdio>
#include <memory>

namespace trackloom::testing {
namespace {

// What Python's strict JSON parser makes of a document: each name turned back into bytes with
// os.fsencode and each text into UTF-8, one a line; empty when it refuses the document.
std::string readByPython(const std::string& document, const std::string& scratch) {
    writeBytes(scratch, document);
    const std::string command =
        "python3 -c 'import json, os, sys\n"
        "d = json.load(open(sys.argv[1], encoding=\"utf-8\"))\n"
        "out = sys.stdout.buffer\n"
        "out.write(os.fsencode(d[\"track\"]) + b\"\\n\")\n"
        "out.write(os.fsencode(d[\"file\"]) + b\"\\n\")\n"
        "for e in d[\"entries\"]: out.write(e[\"value\"].encode() + b\"\\n\")' '" +
        scratch + "' 2>/dev/null";
    std::unique_ptr<FILE, decltype(&::pclose)> pipe(::popen(command.c_str(), "r"), &::pclose);
    std::string read;
    char buffer[512];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
        read.append(buffer, got);
    }
    return read;
}

using TextEncodingTest = CliTest;

// Caf\xe9 (from a Windows archive) and Caf\xc3\xa9 (UTF-8) are two folders; JSON keeps them
// apart, and a script gets each one's bytes back. Control characters in a text are escaped, as
// strict JSON requires, U+001F included.
TEST_F(TextEncodingTest, JsonKeepsNamesThatAreNotUtf8AndParsesStrictly) {
    for (const std::string name : {"Caf\xe9", "Caf\xc3\xa9", "Caf\xc3\xa9\xe9", "a\xc3"}) {
        const std::string track = makeTrack(name, "V a\x1f\x01z\xe9 ; c\r\n");
        const CliRun shown = run({"show", "--json", track});
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_EQ(readByPython(shown.out, at("document.json")),
                  track + "\n" + track + "/" + name + ".inf\na\x1f\x01z\xc3\xa9\n")
            << shown.out;
    }
}

// The CLI shows a name as the window does: the UTF-8 characters, and each byte that is not
// part of one read as Windows-1252; a line feed in a name never splits a line.
TEST_F(TextEncodingTest, PlainOutputShowsNamesAsTheWindowDoesOnOneLine) {
    const std::string track = makeTrack("Caf\xc3\xa9\xe9\nx", "A 1\r\n");
    writeBytes(track + "/caf\xc3\xa9\xe9\nx.cam", "");
    const CliRun checked = run({"check", track});
    const std::string shown = "Caf\xc3\xa9\xc3\xa9\\x0ax";
    EXPECT_EQ(checked.out, at(shown) +
                               ": file caf\xc3\xa9\xc3\xa9\\x0ax.cam "
                               "does not start with the folder's name " +
                               shown + " in the same letter case\n" + at(shown) +
                               ": rename would refuse the folder's name " + shown +
                               ": A folder name may not hold control characters such as a tab "
                               "or a line end: Windows cannot hold such a name, and tracks are "
                               "swapped with players on Windows.\n");
    const CliRun missing = run({"show", at("Gone\xe9\n")});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_EQ(missing.err.find('\n'), missing.err.size() - 1) << missing.err;
    EXPECT_NE(missing.err.find("Gone\xc3\xa9\\x0a"), std::string::npos) << missing.err;
}

} // namespace
} // namespace trackloom::testing
