// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace trackloom {

// What the folder of tracks must hold at every moment: each folder and file under it by path
// relative to it, with the bytes of each file. Only a save changes it, and the model applies
// each save by the rules a user is promised (the description file written, the folder and the
// track's files renamed, nothing replaced, nothing lost), worked out here on its own.
class DiskModel {
  public:
    // Starts from what the folder holds now.
    explicit DiskModel(QString root);

    const QString& root() const { return root_; }
    // The folders directly inside the root: the track folders.
    QStringList trackFolders() const;
    // The description file the program reads in a track folder, as a path relative to the
    // root; nothing when the folder has none.
    std::optional<QString> descriptionFile(const QString& folder) const;
    QByteArray bytesOf(const QString& relativePath) const;

    // Whether a save of the track in `oldName` refuses `newName` before it writes anything.
    bool refusesName(const QString& oldName, const QString& newName) const;
    struct Saved {
        // The description file's path relative to the root after the renames: the file the
        // report names.
        QString file;
        // One report line for each file that keeps its old name because its new one is taken.
        QStringList failures;
    };
    // Applies a save that went ahead.
    Saved save(const QString& oldName, const QString& newName, const QByteArray& written);

    // The disk holds exactly the model: no file missing, added, renamed otherwise or changed.
    ::testing::AssertionResult matchesDisk() const;

  private:
    using Tree = std::map<QString, std::optional<QByteArray>>;

    static Tree snapshot(const QString& root);
    // The names of the files inside a track folder.
    QStringList filesIn(const QString& folder) const;
    // The file of a folder whose name equals `name` without regard to letter case: the exact
    // name wins, else the first in byte order.
    std::optional<QString> findIgnoringCase(const QString& folder, const QString& name) const;
    void moveFolder(const QString& from, const QString& to);
    void renameFile(const QString& folder, const QString& from, const QString& to);

    QString root_;
    // A folder maps to nothing, a file to its bytes.
    Tree expected_;
};

// Letter case of ASCII letters only, as the program compares names.
bool sameIgnoringAsciiCase(const QString& a, const QString& b);

} // namespace trackloom
