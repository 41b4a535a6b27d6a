// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_codec.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <iconv.h>
#include <memory>

namespace trackloom {
namespace {

// glibc's own CP1252 table, read through iconv, as an independent reference.
std::optional<char32_t> iconvWindows1252(unsigned char byte) {
    // A fresh converter is opened per byte, into four-byte little-endian UTF-32, so one input byte
    // yields one code unit in out.
    const iconv_t converter = ::iconv_open("UTF-32LE", "CP1252");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[4] = {};
    char* inAt = in;
    char* outAt = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t done = ::iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
    ::iconv_close(converter);
    // iconv returns (size_t)-1 for a byte it cannot map, which gives nullopt.
    if (done == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    // out[0] is the lowest byte, so 'A' arrives as 41 00 00 00 and becomes U+0041.
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

TEST(Windows1252Test, EveryByteIsTheCharacterIconvGivesAndTheUndefinedOnesAreC1Controls) {
    // Without CP1252 in iconv every byte would give nullopt and the loop would prove nothing, so
    // the test stops here.
    ASSERT_TRUE(iconvWindows1252('A')) << "iconv has no CP1252 here";
    for (int byte = 0; byte < 256; ++byte) {
        const auto expected = iconvWindows1252(static_cast<unsigned char>(byte));
        // For these five bytes, windows1252Character must return the byte's own value as the code
        // point, 0x81 giving U+0081. For every other byte it must match iconv, and value_or(0)
        // turns an iconv failure into a mismatch.
        const bool undefined =
            byte == 0x81 || byte == 0x8d || byte == 0x8f || byte == 0x90 || byte == 0x9d;
        EXPECT_EQ(windows1252Character(static_cast<unsigned char>(byte)),
                  undefined ? static_cast<char32_t>(byte) : expected.value_or(0))
            << std::hex << byte;
        // windows1252Byte must undo windows1252Character for all 256 bytes, so no two bytes share
        // a character.
        EXPECT_EQ(windows1252Byte(windows1252Character(static_cast<unsigned char>(byte))),
                  static_cast<char>(byte))
            << std::hex << byte;
    }
}

TEST(Windows1252Test, EveryByteSurvivesARoundTripThroughUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    // The string holds every byte value once, NUL included, and must come back unchanged.
    EXPECT_EQ(windows1252FromUtf8(utf8FromWindows1252(all)), all);
}

TEST(Windows1252Test, RefusesTextOutsideTheCodePageOrNotUtf8) {
    // Each text either holds a character the code page lacks or is not valid UTF-8, and each must
    // give an empty optional.
    for (const char* text : {"\u0100", "\u4e2d", "\U0001F600", "\xe9", "\xc3", "\xc0\xaf",
                             "\xed\xa0\x80", "\xf8\x88\x80\x80\x80"}) {
        EXPECT_FALSE(windows1252FromUtf8(text)) << text;
    }
}

// Names decode as Python's os.fsdecode decodes them (UTF-8, each other byte the lone surrogate
// U+DC00 + byte), checked against Python itself; the window's names are tested on top of this.
TEST(NameTextTest, DecodesAsPythonsFsdecodeAndEncodesBack) {
    const std::vector<std::string> names = {"Harbour",
                                            "Caf\xe9",
                                            "Caf\xc3\xa9",
                                            "Caf\xc3\xa9\xe9",
                                            "\xf0\x9f\x8f\x81",
                                            "\xf0\x90\x82\x80",
                                            "\x81\x8d",
                                            "\x80\xc3\xa9",
                                            "a\xc3",
                                            "\xa9z",
                                            "\xc0\xaf",
                                            "\xed\xb3\xa9",
                                            "\xf4\x90\x80\x80",
                                            "\xe0\x80\x80",
                                            "\xf0\x9f\x8f"};
    // The script prints each decoded name as its code points in lowercase hex separated by spaces,
    // one line per argument, in argument order.
    std::string command = "python3 -c 'import os, sys\n"
                          "for a in sys.argv[1:]:\n"
                          "    print(\" \".join(\"%x\" % ord(c) for c in "
                          "os.fsdecode(bytes.fromhex(a))))'";
    for (const std::string& name : names) {
        command += ' ';
        // Names go as hex so that any byte passes through the shell's quoting unchanged.
        for (const char c : name) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
            command += hex;
        }
    }
    // pclose is the deleter, so the pipe is closed and python3 waited for whenever the test
    // returns.
    std::unique_ptr<FILE, decltype(&::pclose)> pipe(::popen(command.c_str(), "r"), &::pclose);
    ASSERT_TRUE(pipe);
    char line[512];
    for (const std::string& name : names) {
        ASSERT_TRUE(std::fgets(line, sizeof line, pipe.get())) << "python3 gave no answer";
        std::string expected;
        // The same format is built from nameFromBytes, so "Harbour" gives "48 61 72 62 6f 75 72".
        for (const char32_t character : nameFromBytes(name)) {
            char hex[16];
            std::snprintf(hex, sizeof hex, expected.empty() ? "%x" : " %x",
                          static_cast<unsigned>(character));
            expected += hex;
        }
        EXPECT_EQ(std::string(line), expected + "\n") << name;
        // nameToBytes must restore every original byte, including the ones that decoded to lone
        // surrogates.
        EXPECT_EQ(nameToBytes(nameFromBytes(name)), name);
    }
}

TEST(NameTextTest, ShowsTheBytesThatAreNotUtf8AsWindows1252) {
    // Only the trailing byte that is not UTF-8 is shown as its Windows-1252 character in UTF-8;
    // the valid UTF-8 before it is left as it was.
    EXPECT_EQ(shownName("Caf\xc3\xa9\xe9"), "Caf\xc3\xa9\xc3\xa9");
    EXPECT_EQ(shownName("\x80 \x81"), "\xe2\x82\xac \xc2\x81");
    // Only U+DC80 returns to its byte, 0x80. The high surrogate U+D800 and U+DC00 and U+DC7F,
    // which stand for no byte at or above 0x80, each become the same three-byte sequence.
    EXPECT_EQ(nameToBytes(U"a\xd800\xdc00\xdc7f\xdc80"),
              "a\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\x80");
}

} // namespace
} // namespace trackloom
