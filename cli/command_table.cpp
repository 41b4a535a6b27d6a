// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "commands.h"

#include <array>

namespace trackloom::cli {

namespace {

// Each row gives, in order, the name, operand synopsis, summary, help text, whether --json and
// --raw are accepted, the operand-count test, its usage message and the run function. The count
// test sees the operands with options removed: for set, "t FARCLIP 100" gives 3 and fits, while "t
// A 1 B" gives 4 and is refused with the row's rule.
constexpr std::array<Command, 6> table = {{
    {"show", "TRACK", "print every entry of the description file",
     R"(Prints one line per entry of the track's description file: the label, a tab,
the value and, when the entry has a comment, a tab and the comment, which
begins with ";" (a value never holds one). The texts are decoded from the
file's code page, Windows-1252, into UTF-8, and a control character in them
shows as \xHH; each line ends with a line feed.

  --raw    print the file's own bytes instead, control characters included
  --json   print the entries as one JSON document instead, the texts decoded
           from Windows-1252: {"track":"...","file":"...",
           "entries":[{"label":"...","value":"...","comment":"..."}]}
           A name that is not UTF-8 keeps its bytes: each byte that is not part
           of a UTF-8 character is the lone surrogate \udc80 to \udcff, as
           Python's os.fsdecode gives it.
)",
     true, true, [](std::size_t count) { return count == 1; }, "show takes one TRACK", runShow},
    {"get", "TRACK LABEL", "print the value of a label",
     R"(Prints the value of the first entry whose label is LABEL in any letter case,
and a line feed, in UTF-8 as show prints it. Exits with 1, printing nothing,
when no entry has that label.

  --raw    print the file's own bytes instead
)",
     false, true, [](std::size_t count) { return count == 2; }, "get takes a TRACK and a LABEL",
     runGet},
    {"set", "TRACK LABEL VALUE [LABEL VALUE...]", "change or add values and save the file",
     R"(For each pair in turn, the value of the entry that get would read is replaced,
its label and comment kept; when no entry has the label, an entry with the
label in capitals is added at the end. Then the description file is saved as
Trackloom's Save does, without a rename. A label or value the file cannot hold
as given, or, for a label that a slider of the window shows (FARCLIP, FOGSTART,
WORLDRGBPER, MODELRGBPER, INSTANCERGBPER), a value that is not a number within
the slider's range, is refused (exit 2, the message names the range) before
anything is read.
)",
     false, false, [](std::size_t count) { return count >= 3 && count % 2 == 1; },
     "set takes a TRACK and one or more LABEL VALUE pairs", runSet},
    {"format", "TRACK...", "save each description file in Trackloom's layout",
     R"(Saves each track's description file again in Trackloom's layout, as Save does
without a new name. Prints nothing.
)",
     false, false, [](std::size_t count) { return count >= 1; }, "format takes one or more TRACKs",
     runFormat},
    {"rename", "TRACK NEWNAME", "save, then rename the folder and its files",
     R"(Does what Trackloom's Save and Rename does with a new name in the Folder box:
checks the name, saves the description file, renames the folder and every file
of the track, never replacing anything. Prints the report's lines: "Saved
FILE", "Renamed folder OLD to NEW" and "Renamed files under NEW" (only the
first when NEWNAME is the current name). With NEWNAME the folder's own name, a
rename stopped part-way (track files that carry another name) is finished
first: "Renamed files of OTHER under NEWNAME". A file that keeps its old name is
reported on standard error and gives exit status 1; so does a refused name,
which leaves everything as it was.
)",
     false, false, [](std::size_t count) { return count == 2; },
     "rename takes a TRACK and a NEWNAME", runRename},
    {"check", "TRACK...", "report what a player or Trackloom would trip over",
     R"(Prints one line per problem, "TRACK: " and what is wrong:
  no description file NAME.inf
  line N: LABEL "VALUE" is not a number          (a slider or a number box)
  line N: LABEL "VALUE" is out of the range MIN to MAX     (a slider)
  line N: LABEL "VALUE" is not three numbers of 0 to 255   (FOGCOLOR)
  line N: LABEL repeats the label of line M, which is the one used
  file NAME does not start with the folder's name FOLDER in the same letter case
  file NAME carries the name OTHER, not the folder's name FOLDER: renaming the
    track to FOLDER finishes the rename
  NAME.inf ends its lines in LF alone; Save writes CR LF
  NAME.inf mixes line ends (COUNTS); Save writes CR LF
  NAME.inf starts with a UTF-8 byte order mark; Save leaves it out
  NAME.inf holds N NUL bytes, the first on line M
  NAME.inf is empty
  rename would refuse the folder's name FOLDER: REASON     (con, Bad?)
Lines are counted as Trackloom reads them; a control character in a text shows
as \xHH. Exits with 1 when any track has a problem.

  --json   print the problems as one JSON document instead, the texts decoded
           from Windows-1252: {"tracks":[{"track":"...",
           "problems":[{"kind":"...","message":"...", ...}]}]}
)",
     true, false, [](std::size_t count) { return count >= 1; }, "check takes one or more TRACKs",
     runCheck},
}};

} // namespace

// The span views the static table, so it stays valid for the whole run, and its order is the
// table's order.
std::span<const Command> commands() {
    return table;
}

// The lookup is a linear scan with an exact, case-sensitive match: "Show" finds nothing. A null
// result lets the caller report the unknown command.
const Command* findCommand(std::string_view name) {
    for (const Command& command : table) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

// The synopsis is built from the row's own flags, --json before --raw. For example, get gives "get
// [--raw] TRACK LABEL" and check gives "check [--json] TRACK...".
std::string synopsisOf(const Command& command) {
    std::string synopsis(command.name);
    if (command.acceptsJson) {
        synopsis += " [--json]";
    }
    if (command.acceptsRaw) {
        synopsis += " [--raw]";
    }
    // The operand synopsis is always appended after one space; every row has a non-empty one.
    return synopsis + " " + std::string(command.operandsSynopsis);
}

} // namespace trackloom::cli
