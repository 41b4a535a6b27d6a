/*
 * Converts between Windows-1252 bytes and UTF-8 text. Each byte maps to one character: bytes 0x80
 * to 0x9F go through a 32-entry table, and every other byte keeps its own value. The reverse
 * direction looks the character up in that same table, so both directions agree. Turning bytes
 * into UTF-8 cannot fail, while turning UTF-8 into bytes decodes each sequence strictly with
 * nextUtf8 and gives up on the first bad sequence or on any character the code page lacks.
 */
#include "windows1252.h"

#include <array>

namespace trackloom {

namespace {

// Bytes 0x80 to 0x9F; the others are the same as their Unicode code points.
constexpr std::array<char32_t, 32> upperControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes. The characters passed in come from windows1252Character, and every
// table value is below 0x10000. For example, 0xE9 becomes 0xC3 (0xC0 | 3) followed by 0xA9 (0x80 |
// 0x29).
void appendUtf8(std::string& out, char32_t character) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

// The next character of UTF-8 text, or nothing when the bytes there are not UTF-8.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& at) {
    // The caller guarantees `at < text.size()`. `at` moves past the sequence only when it decodes,
    // and stays where it was on failure.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t character = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // Lead bytes 0xC0 and 0xC1 could only start overlong forms, and 0xF5 or above would exceed
    // 0x10FFFF, so the else branch rejects them, along with stray continuation bytes.
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        character = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        character = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        character = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before any continuation byte is read.
    if (text.size() - at < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = (character << 6) | (next & 0x3Fu);
    }
    // Rejects overlong forms, values above 0x10FFFF and UTF-16 surrogates. For example, E0 80 80
    // decodes to 0, which is below 0x800, so it is refused.
    const char32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (character < shortest || character > 0x10FFFF ||
        (character >= 0xD800 && character < 0xE000)) {
        return std::nullopt;
    }
    at += length;
    return character;
}

} // namespace

char32_t windows1252Character(unsigned char byte) {
    // Byte 0x80 reads index 0 of the table and 0x9F reads index 31.
    return byte >= 0x80 && byte < 0xA0 ? upperControlRange[byte - 0x80] : byte;
}

std::optional<char> windows1252Byte(char32_t character) {
    // Code points 0x80 to 0x9F fall through to the table search. A table entry that holds its own
    // code, such as 0x0081 at index 1, gives back byte 0x81, so those bytes survive a round trip.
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
    // The output is never shorter than the input, because every byte yields at least one UTF-8
    // byte.
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        appendUtf8(text, windows1252Character(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::optional<std::string> windows1252FromUtf8(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    // Empty text gives an empty result. No partial result is ever returned: the first failure
    // discards everything converted so far.
    for (std::size_t at = 0; at < text.size();) {
        const auto character = nextUtf8(text, at);
        if (!character) {
            return std::nullopt;
        }
        const auto byte = windows1252Byte(*character);
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(*byte);
    }
    return bytes;
}

} // namespace trackloom
