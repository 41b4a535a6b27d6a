#include "inf_writer.h"

#include <cerrno>
#include <cstring>
#include <new>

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

std::size_t lineLength(const LineParts& entry) {
    const EntryTabs tabs = tabsOf(entry);
    return entry.label.size() + tabs.afterLabel + entry.value.size() + tabs.beforeComment +
           entry.comment.size() + lineEnd.size();
}

// Writing runs left to right into a buffer sized for the whole file.
char* put(char* at, std::string_view text) {
    if (!text.empty()) {
        std::memcpy(at, text.data(), text.size());
    }
    return at + text.size();
}

// Never more than five tabs in a row.
char* putTabs(char* at, std::size_t count) {
    return put(at, std::string_view("\t\t\t\t\t").substr(0, count));
}

// The whole file's size is known before the first byte goes in, so each line is copied once.
char* putEntry(char* at, const LineParts& entry) {
    const EntryTabs tabs = tabsOf(entry);
    at = putTabs(put(at, entry.label), tabs.afterLabel);
    at = putTabs(put(at, entry.value), tabs.beforeComment);
    return put(put(at, entry.comment), lineEnd);
}

constexpr std::string_view headerLines[] = {headerRule, headerTitle, headerRule, {}};

} // namespace

std::string formatInf(const EntryTable& entries) {
    std::size_t size = 0;
    for (const auto line : headerLines) {
        size += line.size() + lineEnd.size();
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        size += lineLength(entries.parts(i));
    }
    std::string out(size, '\0');
    char* at = out.data();
    for (const auto line : headerLines) {
        at = put(put(at, line), lineEnd);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        at = putEntry(at, entries.parts(i));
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
