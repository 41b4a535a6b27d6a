// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "path_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace trackloom {

namespace {

// The status for a wrong option or more than one folder, apart from the 0 of --help and --version.
constexpr int usageErrorStatus = 2;

QString versionText() {
    return QStringLiteral(
               "trackloom %1\n"
               "Copyright (C) 2026 The Trackloom developers\n"
               "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(QStringLiteral(TRACKLOOM_VERSION));
}

// Standard output stays empty; standard error gets the reason, a blank line and then the whole
// help.
CommandLine usageError(const QString& error, const QCommandLineParser& parser) {
    return {usageErrorStatus,
            {},
            QStringLiteral("trackloom: %1\n\n%2").arg(error, parser.helpText()),
            {}};
}

// The folder as the browser takes it, or why the program starts on the remembered one instead,
// said both on standard error and in the window. The name's bytes are looked up as they are, so
// a folder whose name is not UTF-8 opens too.
CommandLine startIn(const QString& folder) {
    // A relative folder is joined to the process's current folder, e.g. "tracks" run from /data
    // gives /data/tracks.
    const QString absolute =
        QDir::isAbsolutePath(folder) ? folder : processCurrentFolder() + QLatin1Char('/') + folder;
    const QString shown = shownPath(folder);
    struct stat status {};
    // Any stat failure, not only a missing entry, is reported as no such folder.
    if (::stat(pathToBytes(absolute).c_str(), &status) != 0) {
        return {{},
                {},
                QStringLiteral("trackloom: %1: no such folder\n").arg(shown),
                {},
                QCoreApplication::translate("CommandLine", "There is no folder %1.").arg(shown)};
    }
    // In both failures startFolder stays empty, so the remembered folder opens, and exitStatus
    // stays unset, so the window still starts.
    if (!S_ISDIR(status.st_mode)) {
        return {{},
                {},
                QStringLiteral("trackloom: %1: not a folder\n").arg(shown),
                {},
                QCoreApplication::translate("CommandLine", "%1 is not a folder.").arg(shown)};
    }
    // cleanPath drops "." and ".." parts and doubled slashes from the path that will be opened.
    return {{}, {}, {}, QDir::cleanPath(absolute), {}};
}

// The options QApplication takes for itself (and removes before the program sees its arguments),
// with one dash or two, as "-style Fusion" or "-style=Fusion".
const QStringList qtOptionsWithValue = {
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("session"),
    QStringLiteral("display"),
    QStringLiteral("geometry"),
    QStringLiteral("name"),
    QStringLiteral("visual"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};
// These take no value, so only the flag itself is dropped.
const QStringList qtFlags = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),        QStringLiteral("testability"),
};

// Drops Qt's options and the value after a separate-value one, keeping the program name at index 0
// and everything from "--" on; {prog, -style, Fusion, --reverse, dir} gives {prog, dir}.
QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            kept.append(arguments.mid(i));
            break;
        }
        // An argument without a dash gives an empty option, which is in neither list, so it is
        // kept.
        const QString option = argument.startsWith(QLatin1String("--")) ? argument.mid(2)
                               : argument.startsWith(QLatin1Char('-'))  ? argument.mid(1)
                                                                        : QString();
        const bool flag = qtFlags.contains(option);
        const bool withValue = qtOptionsWithValue.contains(option);
        const bool withJoinedValue =
            option.contains(QLatin1Char('=')) &&
            qtOptionsWithValue.contains(option.section(QLatin1Char('='), 0, 0));
        if (i == 0 || !(flag || withValue || withJoinedValue)) {
            kept.append(argument);
        } else if (withValue) {
            ++i;
        }
    }
    return kept;
}

} // namespace

// Help wins over version when both are given; the folder count is checked only after both.
CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits the description file of a racing-game track."));
    // Our own options rather than Qt's defaults, which add Qt's options to the help.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("FOLDER"),
        QStringLiteral("The track folder to open, instead of the folder shown at the last close."),
        QStringLiteral("[FOLDER]"));

    // Parsing the filtered list keeps QCommandLineParser from calling Qt's own options unknown.
    if (!parser.parse(withoutQtOptions(arguments))) {
        return usageError(parser.errorText(), parser);
    }
    if (parser.isSet(help)) {
        return {0, parser.helpText(), {}, {}};
    }
    if (parser.isSet(version)) {
        return {0, versionText(), {}, {}};
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1) {
        return usageError(QStringLiteral("only one folder can be opened"), parser);
    }
    // No folder leaves every field empty, so the window opens the remembered folder.
    return folders.isEmpty() ? CommandLine{} : startIn(folders.first());
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // Each argument goes through pathFromBytes, so a folder whose name is not UTF-8 keeps its
        // bytes.
        arguments.append(pathFromBytes(argv[i]));
    }
    return arguments;
}

CommandLine commandLineOf(int argc, char** argv) {
    // This QCoreApplication lives only for the call; the parser and translate need one.
    const QCoreApplication core(argc, argv);
    return readCommandLine(argumentsOf(argc, argv));
}

// Only standard output's flush and error state decide the result; standard error is written after
// it and not checked.
bool printCommandLineTexts(const CommandLine& commandLine) {
    std::fputs(commandLine.standardOutput.toLocal8Bit().constData(), stdout);
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written) {
        std::fprintf(stderr, "trackloom: cannot write the output: %s\n", std::strerror(errno));
    }
    std::fputs(commandLine.standardError.toLocal8Bit().constData(), stderr);
    return written;
}

} // namespace trackloom
