// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page.h"

#include <gtest/gtest.h>

namespace trackloom {
namespace {

// Each of the 256 byte values must decode to exactly one UTF-16 unit and encode back to the same
// byte, so the mapping is one-to-one over the whole byte range.
TEST(CodePageTest, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const QString text = decodeCodePage(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeCodePage(text), all);
}

TEST(CodePageTest, DecodesTheWindowsCharacters) {
    // The byte 0x81, which has no character of its own here, decodes to the code point with the
    // same number.
    EXPECT_EQ(decodeCodePage("\x80\x9f\xe9\x81"), QString::fromUtf8("\u20ac\u0178\u00e9\u0081"));
    EXPECT_EQ(encodeCodePage(QString::fromUtf8("\u2122 caf\u00e9")), std::string("\x99 caf\xe9"));
}

TEST(CodePageTest, RefusesCharactersOutsideTheCodePage) {
    // U+0080 is refused even though 0x81 decodes to U+0081, because the byte 0x80 already stands
    // for the euro sign.
    for (const char* text : {"\u0100", "\u4e2d", "\U0001F600", "\u0080"}) {
        const QString unicode = QString::fromUtf8(text);
        EXPECT_FALSE(fitsCodePage(unicode)) << text;
        EXPECT_FALSE(encodeCodePage(unicode)) << text;
    }
    EXPECT_TRUE(fitsCodePage(QString::fromUtf8("Toy World \u201cby\u201d Bob")));
}

} // namespace
} // namespace trackloom
