/*
 * Turns file texts and path names into JSON string literals. utf8SequenceLength checks one strict
 * UTF-8 sequence, and isUtf8 walks a whole string with it. utf8FromPath keeps a path's bytes when
 * they pass that check and otherwise reads them as Windows-1252. jsonString then escapes byte by
 * byte through appendEscaped, and multibyte UTF-8 bytes, all 0x80 or above, pass through as they
 * are.
 */
#include "json_text.h"

#include "windows1252.h"

#include <array>

namespace trackloom::cli {

namespace {

// How many bytes the UTF-8 sequence at `at` takes, or 0 when it is not one. Overlong forms,
// surrogates and code points beyond U+10FFFF are not UTF-8.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // Some leads narrow the second byte's range. After 0xE0 it must be 0xA0 or more, which
        // rules out overlong forms, and after 0xED it must be at most 0x9F, which rules out
        // surrogates.
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        // In the same way, 0xF0 needs 0x90 or more and 0xF4 at most 0x8F, which keeps four-byte
        // forms within U+10000 to U+10FFFF.
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end of the text returns 0 before
    // byte(1) can read past it.
    if (at + length > text.size() || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf) {
            return 0;
        }
    }
    return length;
}

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

void appendEscaped(std::string& out, char c) {
    static constexpr std::array<char, 16> hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                 '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    const auto code = static_cast<unsigned char>(c);
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    if (code < 0x20) {
        out += "\\u00";
        out += hex[code >> 4];
        out += hex[code & 0xf];
        return;
    }
    out += c;
}

} // namespace

std::string jsonString(std::string_view utf8) {
    std::string out = "\"";
    out.reserve(utf8.size() + 2);
    for (const char c : utf8) {
        appendEscaped(out, c);
    }
    out += '"';
    return out;
}

std::string jsonFileText(std::string_view bytes) {
    return jsonString(utf8FromWindows1252(bytes));
}

std::string utf8FromPath(std::string_view bytes) {
    return isUtf8(bytes) ? std::string(bytes) : utf8FromWindows1252(bytes);
}

std::string jsonPath(std::string_view bytes) {
    return jsonString(utf8FromPath(bytes));
}

} // namespace trackloom::cli
