// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_box_fixture.h"

#include "path_text.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QtTest>
#include <filesystem>
#include <sys/stat.h>

// Each test starts here with the box shown and listing the scratch tree, so tests that click or
// type can do so at once and tests that call setPath again still begin from a known folder.
void FolderBoxTest::SetUp() {
    ASSERT_TRUE(scratch.isValid());
    tree = scratch.path() + "/tree";
    otherDrive = scratch.path() + "/otherdrive";
    // Never created, so its root cannot be listed: a drive without a medium.
    notReadyDrive = scratch.path() + "/usb";
    ASSERT_TRUE(QDir().mkpath(tree));
    ASSERT_TRUE(QDir().mkpath(otherDrive + "/maps"));
    // The box asks for drives through the lambda below, so a test that changes driveRoots changes
    // what the box sees the next time it asks.
    driveRoots = {"/", otherDrive, notReadyDrive};
    // The fake dialogs are passed in so that tests can queue answers and read the texts the box
    // shows.
    box = std::make_unique<trackloom::folderBox>(dialogs, nullptr, [this] { return driveRoots; });
    box->show();
    // Mouse and key events need a mapped widget, so exposure is awaited before anything is driven.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    box->setPath(tree);
    ASSERT_EQ(box->Path(), tree);
}

// The box goes first, so that nothing still holds the scratch folders when they are removed by
// their bytes, which also reaches the names made by makeFolderNamed.
void FolderBoxTest::TearDown() {
    box.reset();
    std::filesystem::remove_all(trackloom::pathToBytes(scratch.path()));
}

// The relative part may hold slashes; mkpath makes every missing folder above too. EXPECT rather
// than ASSERT lets the test go on, and the path is returned even when making it failed.
QString FolderBoxTest::makeFolder(const QString& relative) const {
    const QString path = tree + "/" + relative;
    EXPECT_TRUE(QDir().mkpath(path)) << path.toStdString();
    return path;
}

// Creates an empty file; the parent folder must already exist, since nothing here makes it. The
// file is closed when QFile goes out of scope.
QString FolderBoxTest::makeFile(const QString& relative) const {
    const QString path = tree + "/" + relative;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    return path;
}

// ::mkdir makes a single level and fails if the name exists, so the parent must exist and the name
// be new; the byte path is turned back into the QString form the browser holds.
QString FolderBoxTest::makeFolderNamed(const std::string& bytes) const {
    const std::string path = trackloom::pathToBytes(tree) + "/" + bytes;
    EXPECT_EQ(::mkdir(path.c_str(), 0755), 0) << path;
    return trackloom::pathFromBytes(path);
}

QStringList FolderBoxTest::entries() const {
    QStringList texts;
    for (int row = 0; row < box->objDir->count(); ++row) {
        texts.append(box->objDir->item(row)->text());
    }
    return texts;
}

// Gives a sentinel text unless exactly one entry is selected and it is also the current item, so a
// failed comparison prints something readable rather than a misleading name.
QString FolderBoxTest::highlighted() const {
    const QList<QListWidgetItem*> selected = box->objDir->selectedItems();
    if (selected.size() != 1 || selected.first() != box->objDir->currentItem()) {
        return "<no single highlight>";
    }
    return selected.first()->text();
}

// Everything after the entry for the current folder. For entries "/", "/s", "/s/tree", "/s/tree/a"
// on "/s/tree" this yields "/s/tree/a"; if the current folder is not listed, indexOf gives -1 and
// all entries are returned.
QStringList FolderBoxTest::subFolderEntries() const {
    const QStringList all = entries();
    const qsizetype own = all.indexOf(box->Path());
    return all.mid(own + 1);
}

// Entries are matched by their full path text; scrolling first keeps the centre inside the
// viewport, whose coordinates the click uses.
void FolderBoxTest::clickEntry(const QString& path) const {
    const QList<QListWidgetItem*> found = box->objDir->findItems(path, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << path.toStdString();
    box->objDir->scrollToItem(found.first());
    const QPoint centre = box->objDir->visualItemRect(found.first()).center();
    QTest::mouseClick(box->objDir->viewport(), Qt::LeftButton, {}, centre);
}

// Same lookup as clickEntry, but with a double click at the entry's centre.
void FolderBoxTest::doubleClickEntry(const QString& path) const {
    const QList<QListWidgetItem*> found = box->objDir->findItems(path, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << path.toStdString();
    box->objDir->scrollToItem(found.first());
    const QPoint centre = box->objDir->visualItemRect(found.first()).center();
    QTest::mouseDClick(box->objDir->viewport(), Qt::LeftButton, {}, centre);
}

// Focus is set first so that the key reaches the list and not whichever widget last held focus.
void FolderBoxTest::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    box->objDir->setFocus();
    QTest::keyClick(box->objDir, key, modifiers);
}

void FolderBoxTest::typeKeys(const QString& characters) const {
    box->objDir->setFocus();
    // QTest::keyClicks knows ASCII only; a Latin-1 letter's key code is its capital's code point.
    for (const QChar character : characters) {
        // For "é" the capital "É" gives key 0xC9, while the event text keeps the lowercase letter
        // the list searches by.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, box->objDir, key, QString(character), Qt::NoModifier);
    }
}

// Gives the text the delegate paints, which may differ from the item's full-path text, or a
// sentinel when the path is not listed exactly once.
QString FolderBoxTest::shownEntry(const QString& path) const {
    const QList<QListWidgetItem*> found = box->objDir->findItems(path, Qt::MatchExactly);
    if (found.size() != 1) {
        return "<not listed>";
    }
    const auto* delegate = qobject_cast<QStyledItemDelegate*>(box->objDir->itemDelegate());
    return delegate->displayText(found.first()->data(Qt::DisplayRole), QLocale());
}
