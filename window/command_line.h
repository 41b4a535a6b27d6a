// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace trackloom {

// What the command line asks of this start. Read before the window system is touched, so that
// --help and --version work without a display.
struct CommandLine {
    // Set when the program is to print its texts and end with this status, showing no window.
    std::optional<int> exitStatus;
    QString standardOutput;
    QString standardError;
    // The folder to open instead of the remembered one; empty for the remembered one.
    QString startFolder;
    // What the window says once it is shown: why the folder given is not the one opened.
    QString windowNotice = {};
};

// Reads the program's arguments, its own name first, each turned into text by pathFromBytes so
// that a folder keeps its bytes. Needs a QCoreApplication.
CommandLine readCommandLine(const QStringList& arguments);

// The arguments main() was given, as readCommandLine takes them.
QStringList argumentsOf(int argc, char** argv);

// Reads main()'s arguments on a QCoreApplication of its own, gone before any window exists, so
// that answering --help or a wrong option needs no display.
CommandLine commandLineOf(int argc, char** argv);

// Writes the texts the command line left to standard output and standard error; false, said on
// standard error, when standard output could not take them (a full disk, a closed pipe).
bool printCommandLineTexts(const CommandLine& commandLine);

} // namespace trackloom
