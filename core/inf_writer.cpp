// SPDX-License-Identifier: GPL-3.0-or-later
#include "inf_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>

namespace trackloom {

namespace {

constexpr std::string_view headerRule = ";----------------------------";
constexpr std::string_view headerTitle = "; Dustwing .INF file structure";
constexpr std::string_view lineEnd = "\r\n";

// At least one tab, so that a long label still reads back as a label.
std::size_t tabsAfterLabel(std::size_t labelLength) {
    return labelLength < 8 ? 2 : 1;
}

// Never negative: from 40 characters on the comment follows the value directly.
std::size_t tabsBeforeComment(std::size_t length) {
    const std::size_t eighths = length / 8;
    return eighths >= 5 ? 0 : 5 - eighths;
}

// How many tabs a line of the program's layout holds before its value and before its comment.
struct EntryTabs {
    std::size_t afterLabel;
    std::size_t beforeComment;
};

EntryTabs tabsOf(const LineParts& entry) {
    const std::size_t afterLabel = tabsAfterLabel(entry.label.size());
    const std::size_t beforeValueEnd = entry.label.size() + afterLabel + entry.value.size();
    return {afterLabel, entry.comment.empty() ? 0 : tabsBeforeComment(beforeValueEnd)};
}

// The most a line adds to its texts: five tabs before the comment, two after the label, CR LF.
constexpr std::size_t mostAddedToALine = 9;

char* put(char* out, std::string_view text) {
    if (!text.empty()) {
        std::memcpy(out, text.data(), text.size());
    }
    return out + text.size();
}

char* putEntry(char* out, const LineParts& entry) {
    const EntryTabs tabs = tabsOf(entry);
    out = put(out, entry.label);
    out = std::fill_n(out, tabs.afterLabel, '\t');
    out = put(out, entry.value);
    out = std::fill_n(out, tabs.beforeComment, '\t');
    out = put(out, entry.comment);
    return put(out, lineEnd);
}

constexpr std::string_view headerLines[] = {headerRule, headerTitle, headerRule, {}};

} // namespace

// Room for the whole file is taken before the first byte goes in, so each line is split and
// copied once, straight into its place.
std::string formatInf(const EntryTable& entries) {
    std::size_t room = entries.textBytesBound() + entries.size() * mostAddedToALine;
    for (const auto line : headerLines) {
        room += line.size() + lineEnd.size();
    }
    std::string out(room, '\0');
    char* at = out.data();
    for (const auto line : headerLines) {
        at = put(at, line);
        at = put(at, lineEnd);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        at = putEntry(at, entries.parts(i));
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

FsStatus writeInf(const EntryTable& entries, FileSystem& fs, const std::string& path) {
    try {
        return fs.replaceFile(path, formatInf(entries));
    } catch (const std::bad_alloc&) {
        return FsStatus::failure(std::strerror(ENOMEM));
    }
}

} // namespace trackloom
