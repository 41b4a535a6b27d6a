// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Description files as editors on every system write them: labels in capitals, in lower case or
// mixed, lines ended by CR LF, LF or CR, with or without a UTF-8 byte order mark. Every shape
// holds the same entries.
#include "text_case.h"

#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace trackloom::testing {

enum class LabelCase { Capitals, Lower, Mixed };

struct FileShape {
    const char* name;
    LabelCase labels;
    const char* lineEnd;
    bool byteOrderMark;
};

// Names the shape in test listings instead of dumping its bytes.
inline void PrintTo(const FileShape& shape, std::ostream* out) {
    *out << shape.name;
}

inline constexpr std::array<FileShape, 7> fileShapes = {{
    {"CrLfCapitals", LabelCase::Capitals, "\r\n", false},
    {"CrLfLowerCase", LabelCase::Lower, "\r\n", false},
    {"LfMixedCase", LabelCase::Mixed, "\n", false},
    {"LfLowerCase", LabelCase::Lower, "\n", false},
    {"CrLowerCase", LabelCase::Lower, "\r", false},
    {"MarkCrLfCapitals", LabelCase::Capitals, "\r\n", true},
    {"MarkLfMixedCase", LabelCase::Mixed, "\n", true},
}};

struct ShapedEntry {
    std::string_view label;
    // What follows the label on its line.
    std::string_view rest;
};

// In file order, after a comment line that leaves no entry.
inline constexpr std::array<ShapedEntry, 6> shapedEntries = {{
    {"NAME", " 'Dock by Ann' ; who"},
    {"FARCLIP", "\t6500"},
    {"WORLDRGBPER", " 40"},
    {"FOGCOLOR", " 1 2 3"},
    {"VERTFOGSTART", " 12"},
    {"SKYBOX", "\tdusk ; kept"},
}};

// A label as the shape spells it: FARCLIP, farclip or Farclip.
inline std::string shapedLabel(std::string_view label, LabelCase labels) {
    std::string spelt = labels == LabelCase::Capitals ? toUpperAscii(label) : toLowerAscii(label);
    if (labels == LabelCase::Mixed && !spelt.empty()) {
        spelt[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(spelt[0])));
    }
    return spelt;
}

inline std::string shapedFile(const FileShape& shape) {
    std::string bytes = shape.byteOrderMark ? "\xef\xbb\xbf" : "";
    bytes += std::string("; shaped by hand") + shape.lineEnd;
    for (const ShapedEntry& entry : shapedEntries) {
        bytes += shapedLabel(entry.label, shape.labels);
        bytes += entry.rest;
        bytes += shape.lineEnd;
    }
    return bytes;
}

// Whether every line of the bytes ends in CR LF, as the program writes them.
inline bool endsEveryLineInCrLf(std::string_view bytes) {
    std::size_t crLf = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string_view::npos;
         at = bytes.find("\r\n", at + 2)) {
        ++crLf;
    }
    std::size_t cr = 0;
    std::size_t lf = 0;
    for (const char c : bytes) {
        cr += c == '\r' ? 1 : 0;
        lf += c == '\n' ? 1 : 0;
    }
    return crLf == cr && crLf == lf && bytes.ends_with("\r\n");
}

} // namespace trackloom::testing
