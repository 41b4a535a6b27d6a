#pragma once

#include "fake_dialogs.h"
#include "folder_box.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A shown browser whose drives are "/", a second drive that can be read and one that is not
// ready, with a scratch folder tree to walk.
class FolderBoxTest : public ::testing::Test {
  protected:
    void SetUp() override;

    // Creates the folder (and those above it) below the scratch tree; returns its full path.
    QString makeFolder(const QString& relative) const;
    QString makeFile(const QString& relative) const;

    QStringList entries() const;
    QString highlighted() const;
    // The entries below the chain from "/" to the current folder.
    QStringList subFolderEntries() const;

    void clickEntry(const QString& path) const;
    void doubleClickEntry(const QString& path) const;
    void pressKey(Qt::Key key) const;

    QTemporaryDir scratch;
    QString tree;
    QString otherDrive;
    QString notReadyDrive;
    QStringList driveRoots;
    FakeDialogs dialogs;
    std::unique_ptr<trackloom::folderBox> box;
};
