// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_paths.h"

#include "file_system.h"
#include "path_text.h"

#include <QDir>
#include <algorithm>

namespace trackloom {

namespace {

// Orders by case-insensitive comparison first and breaks ties in code order, so the sort does not
// depend on input order. For example, "Beta" comes before "beta" because 'B' is less than 'b'.
bool lessIgnoringCase(const QString& left, const QString& right) {
    const int order = QString::compare(left, right, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : left < right;
}

} // namespace

QString absoluteFolderPath(const QString& text, const QString& base) {
    // QDir::cleanPath only rewrites the text; QDir's own path functions would reach the disk
    // with names whose bytes they cannot keep.
    const bool absolute = text.startsWith(QLatin1Char('/'));
    // For example, text "../x" with base "/home/a" gives "/home/x", and "/tmp//y/" gives "/tmp/y".
    return QDir::cleanPath(absolute ? text : base + QLatin1Char('/') + text);
}

QStringList folderChain(const QString& folder) {
    QStringList chain{QStringLiteral("/")};
    // The search starts at index 1 to skip the root's slash. "/home/a/b" yields "/", "/home",
    // "/home/a", "/home/a/b", and "/" yields only "/".
    qsizetype slash = folder.indexOf(QLatin1Char('/'), 1);
    while (slash > 0) {
        chain.append(folder.left(slash));
        slash = folder.indexOf(QLatin1Char('/'), slash + 1);
    }
    if (folder != QLatin1String("/")) {
        chain.append(folder);
    }
    return chain;
}

QString parentFolder(const QString& folder) {
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    // A slash at index 0 ("/home") or no slash at all both give the root.
    return slash <= 0 ? QStringLiteral("/") : folder.left(slash);
}

QString childPath(const QString& folder, const QString& name) {
    // The root case avoids a doubled slash, giving "/x" and not "//x".
    return folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
}

QString folderNameOf(const QString& folder) {
    return folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
}

// Returns nullopt when the listing fails and an empty list for a folder with no subfolders.
// Entries of any other kind are dropped.
std::optional<QStringList> subFolderNames(FileSystem& fileSystem, const QString& folder) {
    const auto entries = fileSystem.listFolder(pathToBytes(folder));
    if (!entries) {
        return std::nullopt;
    }
    QStringList names;
    for (const FolderEntry& entry : *entries) {
        if (entry.kind == EntryKind::Folder) {
            names.append(pathFromBytes(entry.name));
        }
    }
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

// Lists the whole folder and keeps only whether that succeeded.
bool canList(FileSystem& fileSystem, const QString& folder) {
    return static_cast<bool>(fileSystem.listFolder(pathToBytes(folder)));
}

} // namespace trackloom
