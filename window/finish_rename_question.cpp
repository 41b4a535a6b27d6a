// SPDX-License-Identifier: GPL-3.0-or-later
#include "finish_rename_question.h"

#include "path_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace trackloom {

namespace {

// A track has some eighty files; the question names this many and counts the rest.
constexpr std::size_t namedFiles = 4;

// Translations use the "FinishRename" context rather than a class's own.
QString tr(const char* text) {
    return QCoreApplication::translate("FinishRename", text);
}

// "a, b and c", or "a, b, c, d and 5 more".
QString shortList(const std::vector<std::string>& files) {
    QStringList names;
    // Names every file when at most one would be left over, so "1 more" never appears: 5 files are
    // all named, 6 give four names and "2 more".
    const std::size_t named = files.size() <= namedFiles + 1 ? files.size() : namedFiles;
    for (std::size_t i = 0; i < named; ++i) {
        names.append(shownNameText(files[i]));
    }
    // The last item is the count or the last name taken out of the list; with one file the list
    // empties and that name stands alone.
    const QString last = named < files.size()
                             ? tr("%1 more").arg(static_cast<qulonglong>(files.size() - named))
                             : names.takeLast();
    if (names.isEmpty()) {
        return last;
    }
    return tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

} // namespace

// Builds three paragraphs joined by blank lines: what was found, why it matters, and the offer to
// rename.
QString finishRenameQuestion(const std::string& folderName, const std::string& anotherName,
                             const std::vector<std::string>& files) {
    const QString folder = shownNameText(folderName);
    const QString other = shownNameText(anotherName);
    const QString first = files.empty() ? QString() : shownNameText(files.front());
    // The example swaps the first anotherName.size() bytes of the first file for folderName, e.g.
    // folder ABC and file XYZ_1.dat give ABC_1.dat, so the files are expected to begin with
    // anotherName.
    const QString firstRenamed =
        files.empty() ? QString()
                      : shownNameText(folderName + files.front().substr(anotherName.size()));
    // One file gets the singular sentence; any other count, even none, takes the plural one with
    // the count and shortList.
    const QString found =
        files.size() == 1
            ? tr("The track folder '%1' holds a track file named after another track, '%2': "
                 "%3.")
                  .arg(folder, other, first)
            : tr("The track folder '%1' holds %2 track files named after another track, '%3': "
                 "%4.")
                  .arg(folder, QString::number(files.size()), other, shortList(files));
    const QString why = tr("The game finds a track's files only under its folder's name. A "
                           "rename that stopped part-way, or a folder renamed in a file "
                           "manager, leaves them so.");
    // The offer names only the first file's rename as its example, whatever the count.
    const QString offer =
        files.size() == 1
            ? tr("Rename it after the folder (%1 becomes %2)? Nothing is replaced: if the new "
                 "name is taken, the file keeps its old one.")
                  .arg(first, firstRenamed)
            : tr("Rename them after the folder (%1 becomes %2, and so on)? Nothing is replaced: "
                 "a file whose new name is taken keeps its old one.")
                  .arg(first, firstRenamed);
    return found + QStringLiteral("\n\n") + why + QStringLiteral("\n\n") + offer;
}

} // namespace trackloom
