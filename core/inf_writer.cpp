#include "inf_writer.h"

#include <cstring>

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

EntryTabs tabsOf(const infEntry& entry) {
    const std::size_t afterLabel = tabsAfterLabel(entry.label.size());
    const std::size_t beforeValueEnd = entry.label.size() + afterLabel + entry.value.size();
    return {afterLabel, entry.comment.empty() ? 0 : tabsBeforeComment(beforeValueEnd)};
}

std::size_t lineLength(const infEntry& entry) {
    const EntryTabs tabs = tabsOf(entry);
    return entry.label.size() + tabs.afterLabel + entry.value.size() + tabs.beforeComment +
           entry.comment.size() + lineEnd.size();
}

// Writing runs left to right into a buffer with `slack` spare bytes at its end, so a copy may
// spill past the text: the next one overwrites it.
constexpr std::size_t slack = EntryText::inlineCapacity + 1;

char* put(char* at, std::string_view text) {
    if (!text.empty()) {
        std::memcpy(at, text.data(), text.size());
    }
    return at + text.size();
}

char* put(char* at, const EntryText& text) {
    const std::size_t size = text.size();
    if (size > EntryText::inlineCapacity) {
        return put(at, text.view());
    }
    std::memcpy(at, text.data(), slack);
    return at + size;
}

// Never more than five tabs in a row.
char* putTabs(char* at, std::size_t count) {
    std::memcpy(at, "\t\t\t\t\t\t\t\t", 8);
    return at + count;
}

// The whole file's size is known before the first byte goes in, so each line is copied once.
char* putEntry(char* at, const infEntry& entry) {
    const EntryTabs tabs = tabsOf(entry);
    at = putTabs(put(at, entry.label), tabs.afterLabel);
    at = putTabs(put(at, entry.value), tabs.beforeComment);
    return put(put(at, entry.comment), lineEnd);
}

constexpr std::string_view headerLines[] = {headerRule, headerTitle, headerRule, {}};

} // namespace

std::string formatInf(const std::vector<infEntry>& entries) {
    std::size_t size = 0;
    for (const auto line : headerLines) {
        size += line.size() + lineEnd.size();
    }
    for (const auto& entry : entries) {
        size += lineLength(entry);
    }
    std::string out(size + slack, '\0');
    char* at = out.data();
    for (const auto line : headerLines) {
        at = put(put(at, line), lineEnd);
    }
    for (const auto& entry : entries) {
        at = putEntry(at, entry);
    }
    out.resize(size);
    return out;
}

FsStatus writeInf(const std::vector<infEntry>& entries, FileSystem& fs, const std::string& path) {
    return fs.replaceFile(path, formatInf(entries));
}

} // namespace trackloom
