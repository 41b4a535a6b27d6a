#include "path_text.h"

#include "windows1252.h"

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace trackloom {

namespace {

constexpr char16_t escapeBase = 0xDC00;
constexpr char16_t firstEscape = 0xDC80;
constexpr char16_t lastEscape = 0xDCFF;
constexpr char32_t replacementCharacter = 0xFFFD;

// The code point of the valid UTF-8 sequence at the start of `bytes` and its length; length 0
// when the bytes there are no valid UTF-8 (a stray continuation byte, a cut-off sequence, an
// overlong form, a surrogate or a value beyond U+10FFFF).
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Decoded decodeUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return {};
    }
    if (bytes.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0u) != 0x80u) {
            return {};
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < smallest || value > 0x10FFFF || surrogate) {
        return {};
    }
    return {value, length};
}

void appendUtf8(std::string& bytes, char32_t codePoint) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (codePoint < 0x80) {
        bytes += byte(codePoint);
    } else if (codePoint < 0x800) {
        bytes += byte(0xC0 | (codePoint >> 6));
        bytes += byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        bytes += byte(0xE0 | (codePoint >> 12));
        bytes += byte(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += byte(0x80 | (codePoint & 0x3F));
    } else {
        bytes += byte(0xF0 | (codePoint >> 18));
        bytes += byte(0x80 | ((codePoint >> 12) & 0x3F));
        bytes += byte(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += byte(0x80 | (codePoint & 0x3F));
    }
}

void appendCodePoint(QString& text, char32_t codePoint) {
    if (QChar::requiresSurrogates(codePoint)) {
        text += QChar(QChar::highSurrogate(codePoint));
        text += QChar(QChar::lowSurrogate(codePoint));
    } else {
        text += QChar(static_cast<char16_t>(codePoint));
    }
}

// Walks a text by characters, a surrogate pair being one; calls `character` with each code point
// and `escaped` with the byte of each lone surrogate that stands for one.
template <typename Character, typename Escaped>
void walkPath(const QString& path, Character character, Escaped escaped) {
    const qsizetype size = path.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = path[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < size && path[i + 1].isLowSurrogate()) {
            character(QChar::surrogateToUcs4(unit, path[i + 1].unicode()));
            ++i;
        } else if (unit >= firstEscape && unit <= lastEscape) {
            escaped(static_cast<unsigned char>(unit - escapeBase));
        } else if (QChar::isSurrogate(unit)) {
            character(replacementCharacter);
        } else {
            character(unit);
        }
    }
}

} // namespace

QString pathFromBytes(std::string_view bytes) {
    QString path;
    path.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        const Decoded next = decodeUtf8(bytes);
        if (next.length == 0) {
            path += QChar(static_cast<char16_t>(escapeBase + static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
            continue;
        }
        appendCodePoint(path, next.codePoint);
        bytes.remove_prefix(next.length);
    }
    return path;
}

std::string pathToBytes(const QString& path) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(path.size()));
    walkPath(
        path, [&bytes](char32_t codePoint) { appendUtf8(bytes, codePoint); },
        [&bytes](unsigned char byte) { bytes += static_cast<char>(byte); });
    return bytes;
}

QString shownPath(const QString& path) {
    QString shown;
    shown.reserve(path.size());
    walkPath(
        path, [&shown](char32_t codePoint) { appendCodePoint(shown, codePoint); },
        [&shown](unsigned char byte) { appendCodePoint(shown, windows1252Character(byte)); });
    return shown;
}

std::string typedNameBytes(const QString& typed, const QString& original) {
    return pathToBytes(typed == shownPath(original) ? original : typed);
}

QString processCurrentFolder() {
    const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    return folder ? pathFromBytes(folder.get()) : QString();
}

} // namespace trackloom
