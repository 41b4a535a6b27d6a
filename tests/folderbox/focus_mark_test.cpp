// SPDX-License-Identifier: GPL-3.0-or-later
#include "../dark_palette.h"
#include "contrast.h"
#include "folder_box_fixture.h"

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QtTest>

namespace trackloom {
namespace {

class FocusMarkTest : public FolderBoxTest, public ::testing::WithParamInterface<NamedPalette> {};

// Entered with Tab, the highlighted entry is framed so that the frame stands out from the
// entry's own background by at least 3:1.
TEST_P(FocusMarkTest, TheEntryWithTheKeyboardIsFramedLegibly) {
    box->setPalette(GetParam().make());
    // A short name leaves the entry's right end free of text.
    box->setPath(makeFolder(QStringLiteral("a")));
    box->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
    box->objDrive->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box->objDrive, Qt::Key_Tab);
    ASSERT_TRUE(box->objDir->hasFocus());
    QListWidgetItem* current = box->objDir->currentItem();
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(current->isSelected());

    const QImage shown = box->objDir->viewport()->grab().toImage();
    const QRect entry = box->objDir->visualItemRect(current);
    const QColor frame = shown.pixelColor(entry.center().x(), entry.top());
    const QColor background = shown.pixelColor(entry.right() - 5, entry.center().y());
    EXPECT_GE(contrastRatio(frame, background), legibleContrast)
        << "frame " << frame.name().toStdString() << " on " << background.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Palettes, FocusMarkTest, ::testing::ValuesIn(shownPalettes),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace trackloom
