// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_value.h"

#include <gtest/gtest.h>

namespace trackloom {
namespace {

TEST(NameValue, StripsAtMostOneQuoteAtEachEnd) {
    // At most one quote comes off each end: "''Toy''" gives 'Toy', a lone quote gives an empty
    // text, and an inner quote stays.
    const std::pair<std::string, std::string> cases[] = {
        {"'Toy'", "Toy"}, {"''Toy''", "'Toy'"}, {"'", ""},       {"''", ""},
        {"", ""},         {"Toy'", "Toy"},      {"'Toy", "Toy"}, {"To'y", "To'y"},
    };
    for (const auto& [text, stripped] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(stripQuotes(text), stripped);
    }
}

TEST(NameValue, SplitsAtTheFirstByWithoutRegardToCase) {
    // Quotes are stripped first, then the text splits at the first blank-framed "by" in any case.
    // "Standby" has no blank before by and stays whole. "Stand by Me by Ann" splits at the first
    // by. Bytes above 127, such as 0xE9, are left as they are.
    const std::pair<std::string, NameAndAuthor> cases[] = {
        {"'Toy World by Bob'", {"Toy World", "Bob"}},
        {"Toy World BY Bob", {"Toy World", "Bob"}},
        {"'Standby'", {"Standby", ""}},
        {"'Stand by Me by Ann'", {"Stand", "Me by Ann"}},
        {"' by Bob'", {"", "Bob"}},
        {"'Toy World'", {"Toy World", ""}},
        {"", {"", ""}},
        {"'Caf\xe9 By \x80uro'", {"Caf\xe9", "\x80uro"}},
    };
    for (const auto& [value, parts] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(splitNameValue(value), parts);
    }
}

TEST(NameValue, ComposesFromTrimmedBoxes) {
    struct Case {
        std::string name;
        std::string author;
        std::string value;
    };
    // Both boxes are trimmed. The " by" part is left out when the author is blank, and the result
    // is always quoted. The loop also checks that splitting the value and composing again gives
    // back the same text.
    const Case cases[] = {
        {"Toy World", "Bob", "'Toy World by Bob'"},
        {"Toy World", "   ", "'Toy World'"},
        {"", "Bob", "' by Bob'"},
        {"", "", "''"},
        {"  Toy  ", "\tBob ", "'Toy by Bob'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(composeNameValue(c.name, c.author), c.value);
        const NameAndAuthor back = splitNameValue(c.value);
        EXPECT_EQ(composeNameValue(back.name, back.author), c.value);
    }
}

} // namespace
} // namespace trackloom
