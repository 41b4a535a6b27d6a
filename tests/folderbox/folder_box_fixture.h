// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_dialogs.h"
#include "folder_box.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

// Failures name the paths instead of dumping their characters as bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A shown browser whose drives are "/", a second drive that can be read and one that is not
// ready, with a scratch folder tree to walk.
class FolderBoxTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // QTemporaryDir cannot remove names that are not UTF-8.
    void TearDown() override;

    // Creates the folder (and those above it) below the scratch tree; returns its full path.
    QString makeFolder(const QString& relative) const;
    QString makeFile(const QString& relative) const;
    // A folder in the tree whose name is the given bytes, UTF-8 or not; returns its full path as
    // the browser holds it.
    QString makeFolderNamed(const std::string& bytes) const;

    QStringList entries() const;
    QString highlighted() const;
    // The entries below the chain from "/" to the current folder.
    QStringList subFolderEntries() const;

    void clickEntry(const QString& path) const;
    void doubleClickEntry(const QString& path) const;
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // Types the characters into the folder list, one key each, as quickly as a user would.
    void typeKeys(const QString& characters) const;
    // The name the entry of the folder shows.
    QString shownEntry(const QString& path) const;

    QTemporaryDir scratch;
    QString tree;
    QString otherDrive;
    QString notReadyDrive;
    QStringList driveRoots;
    FakeDialogs dialogs;
    std::unique_ptr<trackloom::folderBox> box;
};
