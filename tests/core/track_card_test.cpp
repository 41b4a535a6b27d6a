// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix_file_system.h"
#include "temp_folder.h"
#include "track_card.h"

#include <gtest/gtest.h>
#include <vector>

namespace trackloom {
namespace {

using testing::makeFolder;
using testing::TempFolder;
using testing::writeBytes;

// One row of the card test: description becomes the generated test's name, infName is the file
// written into the track folder, bytes are its exact contents, and name and author are the split
// expected back.
struct CardCase {
    const char* description;
    std::string infName;
    std::string bytes;
    std::string name;
    std::string author;
};

// Every row below runs through the single test body that follows.
class TrackCardTest : public ::testing::TestWithParam<CardCase> {};

// The folder is always named Pier, so the row with file "pier.INF" checks that the description
// file is found whatever the letter case of its name and extension.
TEST_P(TrackCardTest, NameAndAuthorComeFromTheFirstNameLineAsTheNamePageSplitsThem) {
    const CardCase& c = GetParam();
    TempFolder temp;
    makeFolder(temp / "Pier");
    writeBytes(temp / ("Pier/" + c.infName), c.bytes);
    PosixFileSystem fs;
    // The file system is passed in rather than built inside, which lets the counting subclass
    // further down watch how the file is read.
    const std::optional<TrackCard> card = readTrackCard(fs, temp / "Pier");
    // Every row expects a card, even the rows with no NAME line: a missing name leaves name and
    // author empty and does not fail the read.
    ASSERT_TRUE(card);
    // The card's folder must be the folder passed in, not the path of the description file.
    EXPECT_EQ(card->folder, temp / "Pier");
    EXPECT_EQ(card->name, c.name);
    EXPECT_EQ(card->author, c.author);
}

// The rows show the rules. Only the first NAME line counts, so "Other" is ignored. The label and
// the word "by" match in any letter case, and a tab may stand between label and value. Text after
// the closing quote is dropped. Bytes above 0x7F come back as they are. In NameFarDown the NAME
// line starts at byte 6002, after 6000 ';' bytes and a CRLF. In NameLastWithoutLineEnd the file
// ends right after the closing quote.
INSTANTIATE_TEST_SUITE_P(
    Files, TrackCardTest,
    ::testing::Values(CardCase{"CrLf", "Pier.inf",
                               "FARCLIP 10\r\nNAME 'Pier Run by Ana'\r\nNAME 'Other'\r\n",
                               "Pier Run", "Ana"},
                      CardCase{"LowerCaseLabelAndFile", "pier.INF", "name\t'Dunes BY Lucía'\r\n",
                               "Dunes", "Lucía"},
                      CardCase{"WithoutAuthor", "Pier.inf", "NAME 'Just a name' ; comment\r\n",
                               "Just a name", ""},
                      CardCase{"WithoutNameLine", "Pier.inf", "FARCLIP 10\r\n", "", ""},
                      CardCase{"Windows1252BytesKept", "Pier.inf",
                               "NAME 'Caf\xe9 by J\xfcrgen'\r\n", "Caf\xe9", "J\xfcrgen"},
                      // The start of the file is read first; the rest only when it is needed.
                      CardCase{"NameFarDown", "Pier.inf",
                               std::string(6000, ';') + "\r\nNAME 'Far by Bo'\r\n", "Far", "Bo"},
                      CardCase{"NameLineCutByTheFirstRead", "Pier.inf",
                               std::string(4080, ';') + "\r\nNAME 'Long Name by Someone'\r\n",
                               "Long Name", "Someone"},
                      CardCase{"NameLastWithoutLineEnd", "Pier.inf",
                               std::string(4086, ';') + "\r\nNAME 'A'", "A", ""},
                      CardCase{"WithoutNameLineInALongFile", "Pier.inf",
                               std::string(9000, ';') + "\r\nFARCLIP 1\r\n", "", ""}),
    [](const ::testing::TestParamInfo<CardCase>& param) { return param.param.description; });

// Counts whole-file reads, which a card should not need for a NAME line near the top.
class CountingFileSystem : public PosixFileSystem {
  public:
    // Only calls to readFile are counted. Any other way the card reads the file goes straight
    // through to PosixFileSystem uncounted.
    FsStatus readFile(const std::string& path, FileBytes& bytes, FileIdentity& identity) override {
        ++wholeReads;
        return PosixFileSystem::readFile(path, bytes, identity);
    }
    // Public so the test can read it after the card is made.
    int wholeReads = 0;
};

TEST(TrackCardRead, ALargeFileIsReadOnlyUpToItsNameLine) {
    TempFolder temp;
    makeFolder(temp / "Pier");
    // The NAME line comes first and is followed by 1 << 20 = 1,048,576 filler bytes, so the name
    // can be had without reading the rest.
    writeBytes(temp / "Pier/Pier.inf", "NAME 'Pier by Ana'\r\n" + std::string(1 << 20, 'x'));
    CountingFileSystem fs;
    const std::optional<TrackCard> card = readTrackCard(fs, temp / "Pier");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name, "Pier");
    // Zero means readFile was never called for this card.
    EXPECT_EQ(fs.wholeReads, 0);
}

// The search starts at temp.path() with depth 3. A is a track, A/Pack only holds one, A/Pack/Deep
// is a track three levels down, and A/Pack/Deep/Deeper is four levels down.
TEST(TrackCardSearch, FindsTrackFoldersDownToTheDepthParentsFirstAndCanStop) {
    TempFolder temp;
    for (const std::string folder : {"A", "A/Pack", "A/Pack/Deep", "A/Pack/Deep/Deeper", "B"}) {
        makeFolder(temp / folder);
    }
    writeBytes(temp / "A/A.inf", "NAME 'a'\r\n");
    writeBytes(temp / "A/Pack/Deep/Deep.inf", "NAME 'deep'\r\n");
    // Deeper is four levels below the root, one more than the depth of 3, so "too deep" must not
    // appear in any result.
    writeBytes(temp / "A/Pack/Deep/Deeper/Deeper.inf", "NAME 'too deep'\r\n");
    writeBytes(temp / "B/B.inf", "NAME 'b'\r\n");
    // Letter case does not order the folders, as in the folder list.
    makeFolder(temp / "apex");
    writeBytes(temp / "apex/apex.inf", "NAME 'apex'\r\n");
    // A folder whose name starts with a dot is left out: "hidden" is absent from every expected
    // list.
    makeFolder(temp / ".hidden");
    writeBytes(temp / ".hidden/.hidden.inf", "NAME 'hidden'\r\n");
    PosixFileSystem fs;

    std::vector<std::string> names;
    // The callback gets each card by value as it is found; returning true asks for more.
    collectTrackCards(fs, temp.path(), 3, [&](TrackCard card) {
        names.push_back(card.name);
        return true;
    });
    // A parent comes before the tracks below it ("a" before "deep"), and names are compared
    // without letter case. "apex" falls between "A" and "B", where a byte-wise order would put it
    // after "B".
    EXPECT_EQ(names, (std::vector<std::string>{"a", "deep", "apex", "b"}));

    names.clear();
    collectTrackCards(fs, temp.path(), 3, [&](TrackCard card) {
        names.push_back(card.name);
        return false;
    });
    // Returning false after the first card ends the whole search; no later folder is reported.
    EXPECT_EQ(names, std::vector<std::string>{"a"});

    // A search nobody waits for any more stops before the next folder, track or not.
    names.clear();
    int asked = 0;
    // The extra last argument is asked whether to give up. Here it answers no on the first two
    // calls and yes on the third.
    collectTrackCards(
        fs, temp.path(), 3,
        [&](TrackCard card) {
            names.push_back(card.name);
            return true;
        },
        [&] { return ++asked > 2; });
    EXPECT_EQ(names, std::vector<std::string>{"a"});
    // Exactly three calls: the check is not asked again once it has said stop, and the track under
    // Pack is never reached.
    EXPECT_EQ(asked, 3);
}

TEST(TrackPicture, TheFirstTexturePageComesFirstThenThePicturesNamedAfterTheTrack) {
    TempFolder temp;
    makeFolder(temp / "Pier");
    PosixFileSystem fs;
    writeBytes(temp / "Pier/readme.png", "x");
    // readme.png does not start with the track's name, so on its own it yields no pictures.
    EXPECT_TRUE(trackPicturePaths(fs, temp / "Pier").empty());
    writeBytes(temp / "Pier/Pierz.bmp", "x");
    writeBytes(temp / "Pier/PIER_shot.PNG", "x");
    writeBytes(temp / "Pier/PIERA.BMP", "x");
    // The file named after the folder plus "A" leads, matched in any letter case of name and
    // extension, then the other pictures whose names start with the folder's name.
    EXPECT_EQ(trackPicturePaths(fs, temp / "Pier"),
              (std::vector<std::string>{temp / "Pier/PIERA.BMP", temp / "Pier/PIER_shot.PNG",
                                        temp / "Pier/Pierz.bmp"}));
}

} // namespace
} // namespace trackloom
