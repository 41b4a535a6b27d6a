// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk_model.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace trackloom {

namespace {

constexpr qsizetype longestNameBytes = 255;

// Only A to Z are folded, so non-ASCII letters that differ only in case still compare as
// different.
QString lowerAscii(const QString& text) {
    QString lower = text;
    for (QChar& c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            c = QChar(c.unicode() + ('a' - 'A'));
        }
    }
    return lower;
}

// What follows a track's name in the files a rename moves, in the order they are renamed:
// each extension with its dash form, then the texture pages a to z.
QStringList trackFileSuffixes() {
    // Each cell gives a dot form and a dash form from its first two characters: "cam" gives ".cam"
    // and ".ca-", and "w  " gives ".w" after trimming and ".w -".
    const QStringList cells = {"cam", "fan", "fin", "fob", "inf", "lit", "ncp", "pan",
                               "taz", "vis", "tri", "por", "fld", "rim", "ace", "w  "};
    QStringList suffixes;
    for (const QString& cell : cells) {
        suffixes << QLatin1Char('.') + cell.trimmed();
        suffixes << QLatin1Char('.') + cell.left(2) + QLatin1Char('-');
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        suffixes << QLatin1Char(letter) + QStringLiteral(".bmp");
        suffixes << QLatin1Char(letter) + QStringLiteral(".bmq");
    }
    return suffixes;
}

// Every suffix is at most five bytes, with "a.bmp" the longest, so this returns 5.
qsizetype longestSuffixBytes() {
    qsizetype longest = 0;
    for (const QString& suffix : trackFileSuffixes()) {
        longest = std::max(longest, QFile::encodeName(suffix).size());
    }
    return longest;
}

// A missing content marks a folder. File bytes are percent-encoded except for space, quote,
// semicolon and tab, and cut to 400 characters to keep failure messages short.
QString describe(const std::optional<QByteArray>& content) {
    if (!content) {
        return QStringLiteral("a folder");
    }
    return QStringLiteral("%1 bytes: %2")
        .arg(content->size())
        .arg(QString::fromLatin1(content->toPercentEncoding(" ';\t")).left(400));
}

// A name that would hide the track, or that a Windows system cannot hold.
bool hiddenOrRefusedOnWindows(const QString& name) {
    // This matches device names with or without an extension and in any case, such as "Aux.txt" or
    // "COM3".
    static const QRegularExpression device(
        QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto refusedCharacter = [](QChar c) {
        return c.unicode() < 0x20 || QStringView(u"<>:\"|?*").contains(c);
    };
    return name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')) ||
           name.endsWith(QLatin1Char('.')) ||
           std::any_of(name.begin(), name.end(), refusedCharacter) || device.match(name).hasMatch();
}

} // namespace

bool sameIgnoringAsciiCase(const QString& a, const QString& b) {
    return lowerAscii(a) == lowerAscii(b);
}

// The expected tree starts as a snapshot of the disk, so later saves only need to apply their
// changes to it.
DiskModel::DiskModel(QString root) : root_(std::move(root)), expected_(snapshot(root_)) {}

DiskModel::Tree DiskModel::snapshot(const QString& root) {
    Tree found;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        // A symbolic link is never recorded as a folder and is not descended into, even when it
        // points to one.
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink()) {
            found[relative] = std::nullopt;
            continue;
        }
        QFile file(path);
        // An unreadable file gets placeholder content, so it is still listed and compared instead
        // of being dropped.
        found[relative] =
            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return found;
}

QStringList DiskModel::trackFolders() const {
    QStringList folders;
    for (const auto& [path, content] : expected_) {
        // A folder has no content, and a top-level entry has no separator in its path.
        if (!content && !path.contains(QLatin1Char('/'))) {
            folders << path;
        }
    }
    return folders;
}

QStringList DiskModel::filesIn(const QString& folder) const {
    QStringList names;
    const QString prefix = folder + QLatin1Char('/');
    // All paths under the folder sort together, starting at the first key not less than the
    // prefix, so the scan stops at the first key that does not start with the prefix.
    for (auto it = expected_.lower_bound(prefix);
         it != expected_.end() && it->first.startsWith(prefix); ++it) {
        const QString name = it->first.mid(prefix.size());
        // Only direct files are kept. Subfolders, and anything inside them, are skipped.
        if (it->second && !name.contains(QLatin1Char('/'))) {
            names << name;
        }
    }
    return names;
}

std::optional<QString> DiskModel::findIgnoringCase(const QString& folder,
                                                   const QString& name) const {
    QStringList matches;
    for (const QString& file : filesIn(folder)) {
        // An exact match wins at once. Otherwise the bytewise-smallest ASCII-case match is chosen:
        // for "TRACK.inf", the file "Track.INF" beats "track.inf" because 'T' sorts before 't'.
        if (file == name) {
            return file;
        }
        if (sameIgnoringAsciiCase(file, name)) {
            matches << file;
        }
    }
    if (matches.isEmpty()) {
        return std::nullopt;
    }
    return *std::min_element(matches.begin(), matches.end(),
                             [](const QString& a, const QString& b) {
                                 return QFile::encodeName(a) < QFile::encodeName(b);
                             });
}

std::optional<QString> DiskModel::descriptionFile(const QString& folder) const {
    if (expected_.find(folder) == expected_.end()) {
        return std::nullopt;
    }
    // The result keeps the file's case on disk, not the case of the folder name.
    const auto file = findIgnoringCase(folder, folder + QStringLiteral(".inf"));
    if (!file) {
        return std::nullopt;
    }
    return folder + QLatin1Char('/') + *file;
}

QByteArray DiskModel::bytesOf(const QString& relativePath) const {
    const auto it = expected_.find(relativePath);
    // A missing path and a folder both give empty bytes, the same as an empty file.
    return it != expected_.end() && it->second ? *it->second : QByteArray();
}

bool DiskModel::refusesName(const QString& oldName, const QString& newName) const {
    // Keeping the same name is never refused, even if that name would fail the checks below.
    if (newName == oldName) {
        return false;
    }
    // An empty name passes this test too, since all_of is true on an empty range.
    if (std::all_of(newName.begin(), newName.end(), [](QChar c) { return c == u' '; })) {
        return true;
    }
    if (newName.contains(QLatin1Char('/')) || newName.contains(QLatin1Char('\\')) ||
        newName.contains(QChar(0))) {
        return true;
    }
    if (newName == QLatin1String(".") || newName == QLatin1String("..")) {
        return true;
    }
    if (hiddenOrRefusedOnWindows(newName)) {
        return true;
    }
    // With the five-byte longest suffix, a 250-byte name passes and a 251-byte name is refused
    // (251 + 5 > 255).
    if (QFile::encodeName(newName).size() + longestSuffixBytes() > longestNameBytes) {
        return true;
    }
    // Any other top-level entry, file or folder, that matches in ASCII case blocks the name. The
    // old entry is skipped, so "Track" may become "TRACK".
    for (const auto& [path, content] : expected_) {
        if (!path.contains(QLatin1Char('/')) && path != oldName &&
            sameIgnoringAsciiCase(path, newName)) {
            return true;
        }
    }
    return false;
}

void DiskModel::moveFolder(const QString& from, const QString& to) {
    Tree moved;
    const QString prefix = from + QLatin1Char('/');
    // The map is rebuilt because changed keys must be sorted again. Entries outside the folder are
    // copied unchanged.
    for (auto& [path, content] : expected_) {
        if (path == from) {
            moved[to] = content;
        } else if (path.startsWith(prefix)) {
            moved[to + QLatin1Char('/') + path.mid(prefix.size())] = content;
        } else {
            moved[path] = content;
        }
    }
    expected_ = std::move(moved);
}

void DiskModel::renameFile(const QString& folder, const QString& from, const QString& to) {
    const QString prefix = folder + QLatin1Char('/');
    // The node handle moves the content to its new key without copying it. The file must already
    // be present in the model.
    auto node = expected_.extract(prefix + from);
    node.key() = prefix + to;
    expected_.insert(std::move(node));
}

DiskModel::Saved DiskModel::save(const QString& oldName, const QString& newName,
                                 const QByteArray& written) {
    // infName is the description file's name relative to the folder. If no such file exists,
    // "<oldName>.inf" is used.
    const QString infName = descriptionFile(oldName)
                                .value_or(oldName + QLatin1Char('/') + oldName + ".inf")
                                .mid(oldName.size() + 1);
    // The written bytes are stored before the move, so they travel with the folder to its new
    // name.
    expected_[oldName + QLatin1Char('/') + infName] = written;
    if (newName == oldName) {
        return {oldName + QLatin1Char('/') + infName, {}};
    }
    moveFolder(oldName, newName);
    Saved saved{newName + QLatin1Char('/') + infName, {}};
    // Suffixes are handled in order, so an earlier rename can change which names later suffixes
    // find.
    for (const QString& suffix : trackFileSuffixes()) {
        const auto source = findIgnoringCase(newName, oldName + suffix);
        const QString target = newName + suffix;
        // A file that is missing, or that already has the target name, is skipped without being
        // reported.
        if (!source || *source == target) {
            continue;
        }
        const QStringList files = filesIn(newName);
        // Another file whose name matches the target in ASCII case blocks the rename. The failure
        // is recorded, and the source keeps its name.
        const auto holder = std::find_if(files.begin(), files.end(), [&](const QString& file) {
            return file != *source && sameIgnoringAsciiCase(file, target);
        });
        if (holder != files.end()) {
            saved.failures << QStringLiteral("Could not rename %1 to %2: %3 already exists")
                                  .arg(*source, target, *holder);
            continue;
        }
        renameFile(newName, *source, target);
        // Once the description file is renamed, the path returned points to its new name.
        if (*source == infName) {
            saved.file = newName + QLatin1Char('/') + target;
        }
    }
    return saved;
}

::testing::AssertionResult DiskModel::matchesDisk() const {
    const Tree actual = snapshot(root_);
    if (actual == expected_) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure();
    failure << "the folder of tracks differs from what the saves left:";
    // Expected entries are checked first, for missing or differing content. Then any actual entry
    // the model lacks is reported as unexpected.
    for (const auto& [path, content] : expected_) {
        const auto it = actual.find(path);
        if (it == actual.end()) {
            failure << "\n  missing " << path.toStdString() << " ("
                    << describe(content).toStdString() << ")";
        } else if (it->second != content) {
            failure << "\n  " << path.toStdString() << " holds "
                    << describe(it->second).toStdString() << "\n    expected "
                    << describe(content).toStdString();
        }
    }
    for (const auto& [path, content] : actual) {
        if (expected_.find(path) == expected_.end()) {
            failure << "\n  unexpected " << path.toStdString() << " ("
                    << describe(content).toStdString() << ")";
        }
    }
    return failure;
}

} // namespace trackloom
