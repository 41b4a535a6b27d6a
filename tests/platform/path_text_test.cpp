// SPDX-License-Identifier: GPL-3.0-or-later
#include "path_text.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trackloom {
namespace {

// One parameter: name labels the test, bytes are the name as stored on disk, path is what
// pathFromBytes must give, and shown is what shownPath displays.
struct PathCase {
    const char* name;
    std::string bytes;
    QString path;
    QString shown;
};

// gtest prints only the label on failure, not the raw bytes.
void PrintTo(const PathCase& item, std::ostream* out) {
    *out << item.name;
}

// Builds a QString from raw UTF-16 units, so a case can spell lone surrogates such as 0xDCE9,
// which fromUtf8 never produces.
QString units(std::initializer_list<char16_t> codeUnits) {
    QString text;
    for (const char16_t unit : codeUnits) {
        text += QChar(unit);
    }
    return text;
}

class PathBytes : public ::testing::TestWithParam<PathCase> {};

// Each case checks decoding, an exact byte round trip and the displayed text.
TEST_P(PathBytes, KeepEveryByteAndShowTheOnesThatAreNotUtf8InWindows1252) {
    const PathCase& item = GetParam();
    const QString path = pathFromBytes(item.bytes);
    EXPECT_EQ(path, item.path);
    EXPECT_EQ(pathToBytes(path), item.bytes);
    EXPECT_EQ(shownPath(path), item.shown);
}

// From the cases, a byte that is not part of valid UTF-8 becomes the unit 0xDC00 plus the byte
// (0xE9 gives 0xDCE9), and shownPath turns it into its Windows-1252 character (é). Bytes undefined
// there, 0x81 and 0x8D, show as the code point with the same number. Overlong, surrogate and
// beyond-Unicode sequences are escaped byte by byte, and a bad byte leaves the valid UTF-8 after
// it intact.
INSTANTIATE_TEST_SUITE_P(
    Names, PathBytes,
    ::testing::Values(
        PathCase{"Ascii", "/tracks/Harbour", "/tracks/Harbour", "/tracks/Harbour"},
        PathCase{"Utf8", "Caf\xc3\xa9 \xe2\x82\xac", QString::fromUtf8("Caf\u00e9 \u20ac"),
                 QString::fromUtf8("Caf\u00e9 \u20ac")},
        PathCase{"Utf8OutsideTheBasicPlane", "\xf0\x9f\x8f\x81", QString::fromUtf8("\U0001F3C1"),
                 QString::fromUtf8("\U0001F3C1")},
        // Its low half is U+DC80, which must not be taken for the byte 0x80.
        PathCase{"PairEndingInTheEscapeRange", "\xf0\x90\x82\x80", units({0xD800, 0xDC80}),
                 units({0xD800, 0xDC80})},
        PathCase{"Windows1252", "Caf\xe9", units({'C', 'a', 'f', 0xDCE9}),
                 QString::fromUtf8("Caf\u00e9")},
        PathCase{"UndefinedInWindows1252", "\x81\x8d", units({0xDC81, 0xDC8D}),
                 units({0x81, 0x8D})},
        PathCase{"Windows1252BeforeUtf8", "\x80\xc3\xa9", units({0xDC80, 0xE9}),
                 QString::fromUtf8("\u20ac\u00e9")},
        PathCase{"CutOffSequence", "a\xc3", units({'a', 0xDCC3}), QString::fromUtf8("a\u00c3")},
        PathCase{"StrayContinuation", "\xa9z", units({0xDCA9, 'z'}), QString::fromUtf8("\u00a9z")},
        PathCase{"Overlong", "\xc0\xaf", units({0xDCC0, 0xDCAF}),
                 QString::fromUtf8("\u00c0\u00af")},
        PathCase{"EncodedSurrogate", "\xed\xb3\xa9", units({0xDCED, 0xDCB3, 0xDCA9}),
                 QString::fromUtf8("\u00ed\u00b3\u00a9")},
        PathCase{"BeyondUnicode", "\xf4\x90\x80\x80", units({0xDCF4, 0xDC90, 0xDC80, 0xDC80}),
                 QString::fromUtf8("\u00f4\u0090\u20ac\u20ac")}),
    [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

// Tries all 255 × 255 = 65025 pairs of nonzero bytes. The trailing 'x' means a lead byte is cut
// off by an ASCII byte rather than by the end of the text.
TEST(PathBytes, EveryByteOfEveryPairRoundTrips) {
    std::string all;
    for (int first = 1; first < 256; ++first) {
        for (int second = 1; second < 256; ++second) {
            all = {static_cast<char>(first), static_cast<char>(second), 'x'};
            ASSERT_EQ(pathToBytes(pathFromBytes(all)), all) << first << " " << second;
        }
    }
}

// A typed name equal to the shown form of the original gives back the original bytes. Any other
// name is written as UTF-8, so "Café 2" turns é into 0xC3 0xA9, and escaped units turn back into
// their raw bytes.
TEST(TypedNameBytes, AreTheOriginalBytesWhileTheShownNameIsUnchanged) {
    const QString original = pathFromBytes("Caf\xe9");
    EXPECT_EQ(typedNameBytes(QString::fromUtf8("Caf\u00e9"), original), "Caf\xe9");
    EXPECT_EQ(typedNameBytes(QString::fromUtf8("Caf\u00e9 2"), original), "Caf\xc3\xa9 2");
    EXPECT_EQ(typedNameBytes(QStringLiteral("Harbour"), original), "Harbour");
    EXPECT_EQ(typedNameBytes(original, pathFromBytes("Tea")), "Caf\xe9");
}

// Uses real mkdir and chdir on a folder whose name holds the byte 0xE9, so processCurrentFolder
// has to read a name that is not UTF-8.
TEST(ProcessCurrentFolder, KeepsTheBytesOfAFolderNameThatIsNotUtf8) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::string folder = pathToBytes(scratch.path()) + "/Caf\xe9";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const QString previous = QDir::currentPath();
    ASSERT_EQ(::chdir(folder.c_str()), 0);
    const QString current = processCurrentFolder();
    // Restores the current folder before the check below, so a failure does not leave later tests
    // running inside the removed folder.
    ASSERT_TRUE(QDir::setCurrent(previous));
    ::rmdir(folder.c_str());

    EXPECT_EQ(pathToBytes(current), folder);
}

} // namespace
} // namespace trackloom
