#include "inf_writer.h"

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

void appendEntry(std::string& out, const LineParts& entry) {
    const EntryTabs tabs = tabsOf(entry);
    out += entry.label;
    out.append(tabs.afterLabel, '\t');
    out += entry.value;
    out.append(tabs.beforeComment, '\t');
    out += entry.comment;
    out += lineEnd;
}

constexpr std::string_view headerLines[] = {headerRule, headerTitle, headerRule, {}};

} // namespace

// Room for the whole file is taken before the first byte goes in, so each line is split and
// copied once.
std::string formatInf(const EntryTable& entries) {
    std::size_t room = entries.textBytesBound() + entries.size() * mostAddedToALine;
    for (const auto line : headerLines) {
        room += line.size() + lineEnd.size();
    }
    std::string out;
    out.reserve(room);
    for (const auto line : headerLines) {
        out += line;
        out += lineEnd;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        appendEntry(out, entries.parts(i));
    }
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
