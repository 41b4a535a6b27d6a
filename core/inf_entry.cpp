// SPDX-License-Identifier: GPL-3.0-or-later
#include "inf_entry.h"

#include "line_ends.h"
#include "trimming.h"

#include <array>

namespace trackloom {

namespace {

std::string_view between(const char* start, const char* stop) {
    return {start, static_cast<std::size_t>(stop - start)};
}

// Past the low bytes that end [start, stop).
const char* withoutTrailingLow(const char* start, const char* stop) {
    while (stop != start && isLow(stop[-1])) {
        --stop;
    }
    return stop;
}

// What ends a text of a line: blank, tab and ';' end a label, ';' ends a value, and CR and LF end
// both where they end lines.
enum ByteRole : unsigned char { endsLabel = 1, endsValue = 2 };

constexpr std::array<unsigned char, 256> byteRoles(bool endsAtLineEnd) {
    std::array<unsigned char, 256> roles{};
    roles[' '] |= endsLabel;
    roles['\t'] |= endsLabel;
    roles[';'] |= endsLabel | endsValue;
    if (endsAtLineEnd) {
        roles['\r'] |= endsLabel | endsValue;
        roles['\n'] |= endsLabel | endsValue;
    }
    return roles;
}

// The grammar in one pass: a line is split where it is read, stopping at its line end when the
// bytes run on past it, and otherwise taking CR and LF as more low bytes.
template <bool EndsAtLineEnd> class LineSplitter {
  public:
    LineSplitter(const char* at, const char* end) : at_(at), end_(end) {}

    std::string_view label() { return textUpTo(endsLabel); }

    // Called after label(): what runs from the separator to the comment or the line's end.
    std::string_view value() { return textUpTo(endsValue); }

    // Called after value(): from the semicolon to the line's end.
    std::string_view comment() const {
        if (ended()) {
            return {};
        }
        const char* lineEnd = end_;
        if constexpr (EndsAtLineEnd) {
            lineEnd = findLineEnd(at_, end_);
        }
        return between(at_, withoutTrailingLow(at_, lineEnd));
    }

    LineParts parts() {
        LineParts result;
        result.label = label();
        result.value = value();
        result.comment = comment();
        return result;
    }

  private:
    // The text that starts at the next byte that is not low and runs to a byte of `role`, without
    // the low bytes that end it.
    std::string_view textUpTo(ByteRole role) {
        while (!ended() && isLow(*at_)) {
            ++at_;
        }
        const char* const start = at_;
        while (at_ != end_ && !is(role)) {
            ++at_;
        }
        return between(start, withoutTrailingLow(start, at_));
    }

    static constexpr std::array<unsigned char, 256> roles_ = byteRoles(EndsAtLineEnd);

    bool is(ByteRole role) const { return (roles_[static_cast<unsigned char>(*at_)] & role) != 0; }
    bool ended() const { return at_ == end_ || (EndsAtLineEnd && endsLine(*at_)); }

    const char* at_;
    const char* const end_;
};

} // namespace

std::string trimBlanks(std::string_view text) {
    return std::string(trimmed(text, isLow));
}

LineParts splitLine(std::string_view line) {
    return LineSplitter<false>(line.data(), line.data() + line.size()).parts();
}

LineParts splitLineAt(const char* start, const char* end) {
    return LineSplitter<true>(start, end).parts();
}

std::string_view leadingLabel(std::string_view text) {
    return LineSplitter<true>(text.data(), text.data() + text.size()).label();
}

} // namespace trackloom
