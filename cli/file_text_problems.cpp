// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_text_problems.h"

#include "folder_name_check.h"
#include "line_ends.h"
#include "paths.h"

#include <algorithm>

namespace trackloom::cli {

namespace {

// Results of one pass over the text. firstNulLine stays 0 while nulBytes is 0.
struct TextCounts {
    LineEndCounts lineEnds;
    std::size_t nulBytes = 0;
    std::size_t firstNulLine = 0;
};

// Lines are counted as the reader counts them, from 1.
TextCounts countText(const char* at, const char* end) {
    TextCounts counts;
    for (std::size_t line = 1; at != end; ++line) {
        const char* const lineEnd = findLineEnd(at, end);
        if (const auto nuls = static_cast<std::size_t>(std::count(at, lineEnd, '\0'))) {
            counts.firstNulLine = counts.nulBytes == 0 ? line : counts.firstNulLine;
            counts.nulBytes += nuls;
        }
        const char* const next = pastLineEnd(lineEnd, end);
        // A two-byte end is CR LF. Otherwise a line that stops before end has a lone CR or LF, and
        // a last line with no end counts as neither.
        if (next - lineEnd == 2) {
            ++counts.lineEnds.crLf;
        } else if (lineEnd != end) {
            ++(*lineEnd == '\r' ? counts.lineEnds.cr : counts.lineEnds.lf);
        }
        at = next;
    }
    return counts;
}

// CR LF throughout is how Save writes, CR alone how old editors did; both read the same.
bool readsDifferentlyElsewhere(const LineEndCounts& ends) {
    // Any LF-only end is a problem, and so is any mix: 4 CR LF and 1 CR give 2 kinds and a
    // problem, while CR alone throughout gives none.
    const int kinds = (ends.crLf != 0) + (ends.lf != 0) + (ends.cr != 0);
    return ends.lf != 0 || kinds > 1;
}

} // namespace

std::vector<TrackProblem> fileTextProblems(const RawLines& lines, const std::string& file) {
    std::vector<TrackProblem> problems;
    // With no bytes, start, end and text are all null, so text == end and the file counts as
    // empty.
    const char* const start = lines.bytes() ? lines.bytes()->data() : nullptr;
    const char* const end = start ? start + lines.bytes()->size() : nullptr;
    if (lines.hasByteOrderMark()) {
        problems.push_back(fileProblem(ProblemKind::ByteOrderMark, file));
    }
    // The text starts past the byte order mark, so a file holding only the mark reports both the
    // mark and an empty file.
    const char* const text = start ? start + lines.firstLineOffset() : nullptr;
    if (text == end) {
        problems.push_back(fileProblem(ProblemKind::EmptyFile, file));
        return problems;
    }
    const TextCounts counts = countText(text, end);
    if (readsDifferentlyElsewhere(counts.lineEnds)) {
        TrackProblem problem = fileProblem(ProblemKind::LineEnds, file);
        problem.lineEnds = counts.lineEnds;
        problems.push_back(problem);
    }
    if (counts.nulBytes != 0) {
        TrackProblem problem = fileProblem(ProblemKind::NulBytes, file);
        problem.count = counts.nulBytes;
        problem.line = counts.firstNulLine;
        problems.push_back(problem);
    }
    return problems;
}

std::optional<TrackProblem> folderNameProblem(FileSystem& fs, const std::string& folder) {
    // The name is judged against its own parent folder, as a new name would be judged there.
    const auto reason = unsuitableFolderName(fs, parentPath(folder), folderName(folder));
    if (!reason) {
        return std::nullopt;
    }
    TrackProblem problem;
    problem.kind = ProblemKind::FolderName;
    problem.reason = *reason;
    return problem;
}

} // namespace trackloom::cli
