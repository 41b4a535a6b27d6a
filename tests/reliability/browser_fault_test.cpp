// SPDX-License-Identifier: GPL-3.0-or-later
#include "reliability_window.h"

#include "folder_box.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace trackloom::reliability {
namespace {

// The browser lists folders itself. A folder that cannot be listed when the user picks or opens
// it counts as one without a track, and the list stays where it was, without a message, as at
// start-up; nothing on the disk changes and the next pick works.
class BrowserFault : public ReliabilityWindow {
  protected:
    void SetUp() override {
        ReliabilityWindow::SetUp();
        harbour = makeTrack(QStringLiteral("Harbour"), QStringLiteral("Harbour.inf"), harbourLines);
        gone = root.filePath(QStringLiteral("Gone"));
        ASSERT_TRUE(QDir().mkdir(gone));
        ui.fbMain->setPath(root.path());
        // The folder turns into a file after the browser listed it.
        ASSERT_TRUE(QDir().rmdir(gone));
        writeFile(gone, "a file now");
    }

    void click(const QString& folder) {
        QListWidget* list = ui.fbMain->objDir;
        const auto items = list->findItems(folder, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << folder.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.first()).center());
    }

    QString harbour;
    QString gone;
};

TEST_F(BrowserFault, FolderThatBecameAFileIsPickedAndOpenedWithoutHarm) {
    click(harbour);
    ASSERT_TRUE(ui.cmdSave->isEnabled());
    const DiskHashes before = disk();

    click(gone);
    EXPECT_EQ(ui.fbMain->selectedItem, gone);
    EXPECT_FALSE(ui.cmdSave->isEnabled());
    EXPECT_TRUE(ui.txtName->text().isEmpty());
    QTest::keyClick(ui.fbMain->objDir, Qt::Key_Return);
    EXPECT_EQ(ui.fbMain->Path(), root.path());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(disk(), before);

    click(harbour);
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Harbour Lights"));
    expectUsableAfterwards();
}

TEST_F(BrowserFault, OverLongAndVanishedFoldersLeaveTheListWhereItWas) {
    const QStringList unlistable = {root.filePath(QString(300, QLatin1Char('x'))),
                                    root.filePath(QStringLiteral("never/made")), gone};
    for (const QString& folder : unlistable) {
        SCOPED_TRACE(folder.toStdString());
        ui.fbMain->setPath(folder);
        EXPECT_EQ(ui.fbMain->Path(), root.path());
        pick(folder);
        EXPECT_FALSE(ui.cmdSave->isEnabled());
    }
    // The folder shown goes away: the list falls back to the nearest folder above it.
    const QString shown = root.filePath(QStringLiteral("shown"));
    ASSERT_TRUE(QDir().mkdir(shown));
    ui.fbMain->setPath(shown);
    ASSERT_TRUE(QDir().rmdir(shown));
    ui.fbMain->Refresh();
    EXPECT_EQ(ui.fbMain->Path(), root.path());
    EXPECT_TRUE(dialogs.messages.empty());
    pick(harbour);
    expectUsableAfterwards();
}

} // namespace
} // namespace trackloom::reliability
