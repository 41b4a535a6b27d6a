#include "text_codec.h"

#include <gtest/gtest.h>

namespace trackloom {
namespace {

TEST(Windows1252Test, EveryByteSurvivesARoundTripThroughUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(windows1252FromUtf8(utf8FromWindows1252(all)), all);
}

TEST(Windows1252Test, ConvertsTheWindowsCharacters) {
    EXPECT_EQ(utf8FromWindows1252("\x80\x9f\xe9\x81"), "\u20ac\u0178\u00e9\u0081");
    EXPECT_EQ(windows1252FromUtf8("\u2122 caf\u00e9"), std::string("\x99 caf\xe9"));
}

TEST(Windows1252Test, RefusesTextOutsideTheCodePageOrNotUtf8) {
    for (const char* text : {"\u0100", "\u4e2d", "\U0001F600", "\xe9", "\xc3", "\xc0\xaf",
                             "\xed\xa0\x80", "\xf8\x88\x80\x80\x80"}) {
        EXPECT_FALSE(windows1252FromUtf8(text)) << text;
    }
}

} // namespace
} // namespace trackloom
