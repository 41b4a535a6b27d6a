#include "console.h"

#include "output_text.h"
#include "report_lines.h"

namespace trackloom::cli {

void printError(std::ostream& err, std::string_view message) {
    err << programName << ": " << plainName(message) << '\n';
}

void printSaveMessage(std::ostream& err, std::string_view message) {
    const auto lines = reportLines(message);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0) {
            err << programName << ": ";
        }
        err << plainName(lines[i]) << '\n';
    }
}

} // namespace trackloom::cli
