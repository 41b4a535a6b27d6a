// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_text.h"

#include "text_codec.h"

namespace trackloom::cli {

namespace {

// Writes two lowercase hex digits, high nibble first, so 0x1B gives "1b".
void appendHex(std::string& out, unsigned char byte) {
    static constexpr std::string_view digits = "0123456789abcdef";
    out += digits[byte >> 4];
    out += digits[byte & 0xf];
}

// UTF-8 writes U+0080 to U+009F as 0xC2 and the code point.
constexpr unsigned char c1Lead = 0xc2;

// A C2 lead followed by a byte below 0xA0 is U+0080 to U+009F. A C2 in the last position is not
// matched and is copied unchanged.
bool isC1Control(std::string_view utf8, std::size_t at) {
    return static_cast<unsigned char>(utf8[at]) == c1Lead && at + 1 < utf8.size() &&
           static_cast<unsigned char>(utf8[at + 1]) < 0xa0;
}

void appendJsonEscaped(std::string& out, char c) {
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
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20) {
        out += "\\u00";
        appendHex(out, code);
        return;
    }
    out += c;
}

} // namespace

std::string plainText(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto code = static_cast<unsigned char>(utf8[at]);
        // C0 bytes and DEL show their own byte, so a line feed becomes \x0a.
        if (code < 0x20 || code == 0x7f) {
            shown += "\\x";
            appendHex(shown, code);
        } else if (isC1Control(utf8, at)) {
            shown += "\\x";
            appendHex(shown, static_cast<unsigned char>(utf8[++at]));
        } else {
            shown += utf8[at];
        }
    }
    return shown;
}

std::string plainFileText(std::string_view bytes) {
    return plainText(utf8FromWindows1252(bytes));
}

std::string plainName(std::string_view bytes) {
    // shownName turns the file system's bytes into the text the window shows, and the control
    // characters in it are then escaped.
    return plainText(shownName(bytes));
}

std::string jsonString(std::string_view utf8) {
    std::string out = "\"";
    out.reserve(utf8.size() + 2);
    for (const char c : utf8) {
        appendJsonEscaped(out, c);
    }
    out += '"';
    return out;
}

std::string jsonFileText(std::string_view bytes) {
    return jsonString(utf8FromWindows1252(bytes));
}

std::string jsonName(std::string_view bytes) {
    std::string out = "\"";
    out.reserve(bytes.size() + 2);
    std::string character;
    for (const char32_t code : nameFromBytes(bytes)) {
        if (code >= firstNameByte && code <= lastNameByte) {
            out += "\\udc";
            appendHex(out, static_cast<unsigned char>(code & 0xff));
            continue;
        }
        // Every other code point is encoded back to UTF-8 and escaped byte by byte, so only C0
        // controls, quotes and backslashes change.
        character.clear();
        appendUtf8(character, code);
        for (const char c : character) {
            appendJsonEscaped(out, c);
        }
    }
    out += '"';
    return out;
}

} // namespace trackloom::cli
