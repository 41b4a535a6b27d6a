#include "folder_box_fixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QtTest>

void FolderBoxTest::SetUp() {
    ASSERT_TRUE(scratch.isValid());
    tree = scratch.path() + "/tree";
    otherDrive = scratch.path() + "/otherdrive";
    // Never created, so its root cannot be listed: a drive without a medium.
    notReadyDrive = scratch.path() + "/usb";
    ASSERT_TRUE(QDir().mkpath(tree));
    ASSERT_TRUE(QDir().mkpath(otherDrive + "/maps"));
    driveRoots = {"/", otherDrive, notReadyDrive};
    box = std::make_unique<trackloom::folderBox>(dialogs, nullptr, [this] { return driveRoots; });
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    box->setPath(tree);
    ASSERT_EQ(box->Path(), tree);
}

QString FolderBoxTest::makeFolder(const QString& relative) const {
    const QString path = tree + "/" + relative;
    EXPECT_TRUE(QDir().mkpath(path)) << path.toStdString();
    return path;
}

QString FolderBoxTest::makeFile(const QString& relative) const {
    const QString path = tree + "/" + relative;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    return path;
}

QStringList FolderBoxTest::entries() const {
    QStringList texts;
    for (int row = 0; row < box->objDir->count(); ++row) {
        texts.append(box->objDir->item(row)->text());
    }
    return texts;
}

QString FolderBoxTest::highlighted() const {
    const QList<QListWidgetItem*> selected = box->objDir->selectedItems();
    if (selected.size() != 1 || selected.first() != box->objDir->currentItem()) {
        return "<no single highlight>";
    }
    return selected.first()->text();
}

QStringList FolderBoxTest::subFolderEntries() const {
    const QStringList all = entries();
    const qsizetype own = all.indexOf(box->Path());
    return all.mid(own + 1);
}

void FolderBoxTest::clickEntry(const QString& path) const {
    const QList<QListWidgetItem*> found = box->objDir->findItems(path, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << path.toStdString();
    box->objDir->scrollToItem(found.first());
    const QPoint centre = box->objDir->visualItemRect(found.first()).center();
    QTest::mouseClick(box->objDir->viewport(), Qt::LeftButton, {}, centre);
}

void FolderBoxTest::doubleClickEntry(const QString& path) const {
    const QList<QListWidgetItem*> found = box->objDir->findItems(path, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << path.toStdString();
    box->objDir->scrollToItem(found.first());
    const QPoint centre = box->objDir->visualItemRect(found.first()).center();
    QTest::mouseDClick(box->objDir->viewport(), Qt::LeftButton, {}, centre);
}

void FolderBoxTest::pressKey(Qt::Key key) const {
    box->objDir->setFocus();
    QTest::keyClick(box->objDir, key);
}
