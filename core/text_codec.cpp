// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_codec.h"

#include <array>

namespace trackloom {

namespace {

// Bytes 0x80 to 0x9F; the others are the same as their Unicode code points.
constexpr std::array<char32_t, 32> upperControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A byte that is not part of UTF-8 becomes U+DC00 plus the byte. Only bytes from 0x80 up are ever
// escaped, because every ASCII byte decodes. So escaped bytes land in firstNameByte to
// lastNameByte; a lone 0xE9, for example, becomes U+DCE9.
constexpr char32_t nameByteBase = 0xDC00;
constexpr char32_t replacementCharacter = 0xFFFD;

// This covers both high and low surrogates. UTF-8 may not encode them, so a decoded value in this
// range is refused.
bool isSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

// Calls `character` with each character of the name's bytes and `escaped` with each byte that
// is not part of one.
template <typename Character, typename Escaped>
void walkName(std::string_view bytes, Character character, Escaped escaped) {
    // Each step removes at least one byte, either one escaped byte or a whole decoded sequence, so
    // the loop always ends.
    while (!bytes.empty()) {
        const Utf8Character next = firstUtf8Character(bytes);
        if (next.length == 0) {
            escaped(static_cast<unsigned char>(bytes.front()));
            bytes.remove_prefix(1);
        } else {
            character(next.character);
            bytes.remove_prefix(next.length);
        }
    }
}

} // namespace

// Only 0x80 to 0x9F go through the table. Every other byte is its own code point, so 0xE9 gives
// U+00E9.
char32_t windows1252Character(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? upperControlRange[byte - 0x80] : byte;
}

// Characters below 0x80 and from 0xA0 to 0xFF are their own byte. Any other character is found
// only by searching the 32 table entries, and its byte is 0x80 plus its index there.
std::optional<char> windows1252Byte(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    for (std::size_t i = 0; i < upperControlRange.size(); ++i) {
        if (upperControlRange[i] == character) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::string utf8FromWindows1252(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        appendUtf8(text, windows1252Character(static_cast<unsigned char>(byte)));
    }
    return text;
}

// The whole conversion fails at the first sequence that is not UTF-8 or the first character with
// no byte. Length 0 is tested before the lookup, so remove_prefix never gets 0. Empty text gives
// an empty string, not nothing.
std::optional<std::string> windows1252FromUtf8(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const Utf8Character next = firstUtf8Character(text);
        const auto byte = next.length == 0 ? std::nullopt : windows1252Byte(next.character);
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(*byte);
        text.remove_prefix(next.length);
    }
    return bytes;
}

// bytes must not be empty, because front() is read unchecked. Each caller here loops only while
// bytes remain.
Utf8Character firstUtf8Character(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t character = 0;
    char32_t smallest = 0;
    // Leads C0 and C1 could only start overlong two-byte forms. Leads above F4 could only encode
    // values beyond U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return {};
    }
    // A cut-off sequence is refused before any continuation byte is read, so indexing stays in
    // bounds.
    if (bytes.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0u) != 0x80u) {
            return {};
        }
        character = (character << 6) | (next & 0x3Fu);
    }
    // smallest refuses overlong forms: E0 80 80 decodes to 0, which is below 0x800. F4 90 80 80
    // decodes to 0x110000 and is refused as too large.
    if (character < smallest || character > 0x10FFFF || isSurrogate(character)) {
        return {};
    }
    return {character, length};
}

// The length is picked by thresholds, so U+00E9 becomes C3 A9. nameToBytes swaps surrogates for
// U+FFFD before calling this.
void appendUtf8(std::string& out, char32_t character) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (character < 0x80) {
        out += byte(character);
    } else if (character < 0x800) {
        out += byte(0xC0 | (character >> 6));
        out += byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += byte(0xE0 | (character >> 12));
        out += byte(0x80 | ((character >> 6) & 0x3F));
        out += byte(0x80 | (character & 0x3F));
    } else {
        out += byte(0xF0 | (character >> 18));
        out += byte(0x80 | ((character >> 12) & 0x3F));
        out += byte(0x80 | ((character >> 6) & 0x3F));
        out += byte(0x80 | (character & 0x3F));
    }
}

std::u32string nameFromBytes(std::string_view bytes) {
    std::u32string name;
    name.reserve(bytes.size());
    walkName(
        bytes, [&name](char32_t character) { name += character; },
        [&name](unsigned char byte) { name += nameByteBase + byte; });
    return name;
}

// Characters from DC80 to DCFF become their byte again. The decoder accepts only shortest forms,
// so re-encoding a decoded character gives back the bytes it came from.
std::string nameToBytes(std::u32string_view name) {
    std::string bytes;
    bytes.reserve(name.size());
    for (const char32_t character : name) {
        if (character >= firstNameByte && character <= lastNameByte) {
            bytes += static_cast<char>(character - nameByteBase);
        } else {
            appendUtf8(bytes, isSurrogate(character) ? replacementCharacter : character);
        }
    }
    return bytes;
}

// Unlike nameFromBytes, a stray byte is shown through the code page, so a lone 0xE9 appears as C3
// A9.
std::string shownName(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    walkName(
        bytes, [&shown](char32_t character) { appendUtf8(shown, character); },
        [&shown](unsigned char byte) { appendUtf8(shown, windows1252Character(byte)); });
    return shown;
}

} // namespace trackloom
