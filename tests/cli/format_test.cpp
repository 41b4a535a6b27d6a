// SPDX-License-Identifier: GPL-3.0-or-later
// format saves each description file as Save does without a new name, track after track.
#include "cli_fixture.h"

namespace trackloom::testing {
namespace {

// Runs format on several tracks at once and checks that a track that cannot be read does not stop
// the others. Every file is written in the same tab layout with CRLF line ends, whatever line ends
// it had before. The first test mixes CRLF, CR-only and LF-only files and a file with a UTF-8
// byte-order mark with a folder that has no description file. The second formats three samples
// twice and compares whole snapshots.
TEST_F(CliTest, FormatSavesEveryTrackItCanAndReportsTheRest) {
    const std::string crlf = makeTrack("Crlf", "; c\r\n\r\nA   1   ;  x\r\nLONGERLABEL 2\r\n");
    makeFolder(at("NoFile"));
    writeBytes(at("NoFile/readme.txt"), "not a track");
    const std::string crOnly = makeTrack("CrOnly", "A 1\rB 2");
    const std::string lfOnly = makeTrack("LfOnly", "A 1\nB 2\n");
    const std::string marked = makeTrack("Marked", "\xef\xbb\xbf"
                                                   "A 1\r\n");

    // Exit 3 with only the error for NoFile, yet the tracks after it in the list are still saved.
    EXPECT_EQ(run({"format", crlf, at("NoFile"), crOnly, lfOnly, marked}),
              (CliRun{3, "",
                      "trackloom-cli: cannot read " + at("NoFile/NoFile.inf") +
                          ": No such file or directory\n"}));
    EXPECT_EQ(readBytes(crlf + "/Crlf.inf"),
              layoutHeader + "A\t\t1\t\t\t\t\t;  x\r\nLONGERLABEL\t2\r\n");
    EXPECT_EQ(readBytes(crOnly + "/CrOnly.inf"), layoutHeader + "A\t\t1\r\nB\t\t2\r\n");
    EXPECT_EQ(readBytes(lfOnly + "/LfOnly.inf"), layoutHeader + "A\t\t1\r\nB\t\t2\r\n");
    // The byte-order mark is dropped from the saved file.
    EXPECT_EQ(readBytes(marked + "/Marked.inf"), layoutHeader + "A\t\t1\r\n");
    EXPECT_EQ(readBytes(at("NoFile/readme.txt")), "not a track");
}

// Only the description files change, each under the name it was found by, and a tidy file
// stays as it is.
TEST_F(CliTest, FormatTouchesNothingButTheDescriptionFiles) {
    for (const char* sample : {"Harbour", "Quarry", "Saltflat"}) {
        copySample(sample);
    }
    const auto before = snapshot();
    ASSERT_EQ(run({"format", at("Harbour"), at("Quarry"), at("Saltflat")}), (CliRun{0, "", ""}));
    const auto formatted = snapshot();
    ASSERT_EQ(formatted.size(), before.size());
    for (const auto& [name, bytes] : before) {
        ASSERT_EQ(formatted.count(name), 1U) << name;
        const bool description = name.ends_with(".inf") || name.ends_with(".INF");
        // A file's bytes change exactly when it is a description file, so each sample's .inf must
        // be untidy to begin with.
        EXPECT_EQ(formatted.at(name) != bytes, description) << name;
    }
    EXPECT_TRUE(formatted.at("Quarry/Quarry.inf").starts_with(layoutHeader + "name\t\t'Quarry"));

    // A second run over the formatted tracks changes no byte.
    ASSERT_EQ(run({"format", at("Harbour"), at("Quarry"), at("Saltflat")}), (CliRun{0, "", ""}));
    EXPECT_EQ(snapshot(), formatted);
}

} // namespace
} // namespace trackloom::testing
