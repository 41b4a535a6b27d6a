#include "inf_writer.h"

#include <algorithm>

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

void appendEntry(std::string& out, const infEntry& entry) {
    const std::size_t start = out.size();
    out += entry.label;
    out.append(tabsAfterLabel(entry.label.size()), '\t');
    out += entry.value;
    if (!entry.comment.empty()) {
        out.append(tabsBeforeComment(out.size() - start), '\t');
        out += entry.comment;
    }
    out += lineEnd;
}

} // namespace

std::string formatInf(const std::vector<infEntry>& entries) {
    std::string out;
    std::size_t size = 2 * headerRule.size() + headerTitle.size() + 4 * lineEnd.size();
    for (const auto& entry : entries) {
        size += entry.label.size() + entry.value.size() + entry.comment.size() + 9;
    }
    out.reserve(size);
    for (const auto line : {headerRule, headerTitle, headerRule, std::string_view()}) {
        out += line;
        out += lineEnd;
    }
    for (const auto& entry : entries) {
        appendEntry(out, entry);
    }
    return out;
}

FsStatus writeInf(const std::vector<infEntry>& entries, FileSystem& fs, const std::string& path) {
    return fs.replaceFile(path, formatInf(entries));
}

} // namespace trackloom
