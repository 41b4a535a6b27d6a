// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trackloom {

// Windows ends a line with CR LF, old Mac editors with CR alone, Linux and macOS ones with LF
// alone; a description file may come from any of them.
constexpr bool endsLine(char c) {
    return c == '\r' || c == '\n';
}

// The first CR or LF in [at, end), or `end`. Sixteen bytes are tested at a time where the
// processor has the instructions for it: a description line is short, so a library search for
// each of the two bytes would cost more in calls than it saves.
inline const char* findLineEnd(const char* at, const char* end) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - at >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if (found != 0) {
            return at + std::countr_zero(static_cast<unsigned>(found));
        }
        at += 16;
    }
#endif
    while (at != end && !endsLine(*at)) {
        ++at;
    }
    return at;
}

// Past the line end at `lineEnd`: CR LF, CR or LF. A LF that follows a CR belongs to it.
inline const char* pastLineEnd(const char* lineEnd, const char* end) {
    if (lineEnd == end) {
        return end;
    }
    return *lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n' ? lineEnd + 2 : lineEnd + 1;
}

} // namespace trackloom
