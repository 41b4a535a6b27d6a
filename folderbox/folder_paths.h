// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace trackloom {

class FileSystem;

// Folder paths inside the browser are absolute, use '/', and carry no trailing slash except the
// root "/" itself. They keep the bytes of names that are not UTF-8 (see path_text.h), so they
// reach the disk only through pathToBytes and the user only through shownPath.

// The given text as such a path; a relative text counts from `base`.
QString absoluteFolderPath(const QString& text, const QString& base);

// The folders from the root down to `folder`, both included.
QStringList folderChain(const QString& folder);

// The folder that holds `folder`; the root is its own parent.
QString parentFolder(const QString& folder);

// The full path of the folder called `name` inside `folder`.
QString childPath(const QString& folder, const QString& name);

// The last name of the path; the root has none.
QString folderNameOf(const QString& folder);

// The names of the folders inside `folder` (hidden ones too, and links that lead to folders),
// sorted without regard to case, names that differ only in case in code order; nothing when the
// folder cannot be listed.
std::optional<QStringList> subFolderNames(FileSystem& fileSystem, const QString& folder);

// True when the folder can be listed.
bool canList(FileSystem& fileSystem, const QString& folder);

} // namespace trackloom
