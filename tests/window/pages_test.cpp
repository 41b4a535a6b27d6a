// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_list_model.h"
#include "folder_box.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeView>

namespace trackloom {
namespace {

using PagesTest = WindowTest;

void click(QWidget* control) {
    // Clicks the control's centre in its own coordinates, so any button or field can be hit the
    // way a user would.
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

TEST_F(PagesTest, OptionButtonBringsItsPageToTheFront) {
    pickTrackWith("NAME 'Toy'\r\n");
    click(ui.optFrames[2]);
    EXPECT_EQ(ui.pages->currentWidget(), ui.frames[2]);
    EXPECT_TRUE(ui.optFrames[2]->isChecked());
    EXPECT_FALSE(ui.optFrames[0]->isChecked());

    // Clicking the option that is already pressed must leave it pressed: the exclusive group never
    // leaves no page selected.
    click(ui.optFrames[2]);
    EXPECT_EQ(ui.pages->currentWidget(), ui.frames[2]);
    EXPECT_TRUE(ui.optFrames[2]->isChecked());

    click(ui.optFrames[3]);
    EXPECT_EQ(ui.pages->currentWidget(), ui.frames[3]);
    EXPECT_EQ(ui.optFrames[3]->group()->checkedId(), 3);
}

TEST_F(PagesTest, AFolderWithoutDescriptionFileDisablesEditingButKeepsThePage) {
    const QString track = makeTrack(QStringLiteral("Toy"), "NAME 'Toy'\r\n");
    pick(track);
    click(ui.optFrames[2]);

    // A folder with no description file must disable both the pages and the strip, yet keep page 2
    // in front and its option pressed.
    pick(makeFolder(QStringLiteral("Empty")));
    EXPECT_EQ(ui.pages->currentWidget(), ui.frames[2]);
    EXPECT_TRUE(ui.optFrames[2]->isChecked());
    for (std::size_t i = 0; i < pageCount; ++i) {
        EXPECT_FALSE(ui.frames[i]->isEnabled()) << i;
        EXPECT_FALSE(ui.optFrames[i]->isEnabled()) << i;
    }
    EXPECT_FALSE(ui.cmdSave->isEnabled());
    EXPECT_FALSE(ui.cmdUpdate->isEnabled());
    EXPECT_TRUE(ui.fbMain->isEnabled());
    EXPECT_TRUE(ui.cmdAbout->isEnabled());
    EXPECT_TRUE(ui.cmdExit->isEnabled());

    // Nothing on the pages or the strip takes input now.
    click(ui.optFrames[0]);
    EXPECT_EQ(ui.pages->currentWidget(), ui.frames[2]);
    // Typing into the disabled field has no effect and adds no vertfogstart entry. After
    // re-enabling, the same keys store "12" under that label, which shows that editNumeric(0)
    // edits vertfogstart.
    QTest::keyClicks(ui.editNumeric[0], QStringLiteral("12"));
    EXPECT_TRUE(ui.editNumeric[0]->text().isEmpty());
    EXPECT_FALSE(state.labelExists("vertfogstart"));

    pick(track);
    EXPECT_EQ(ui.pages->currentWidget(), ui.frames[2]);
    for (std::size_t i = 0; i < pageCount; ++i) {
        EXPECT_TRUE(ui.frames[i]->isEnabled()) << i;
        EXPECT_TRUE(ui.optFrames[i]->isEnabled()) << i;
    }
    EXPECT_TRUE(ui.cmdSave->isEnabled());
    EXPECT_TRUE(ui.cmdUpdate->isEnabled());
    QTest::keyClicks(ui.editNumeric[0], QStringLiteral("12"));
    EXPECT_EQ(value("vertfogstart"), "12");
}

TEST_F(PagesTest, AFolderWithoutDescriptionFileEmptiesThePagesButKeepsTheTable) {
    pickTrackWith("NAME 'Toy by Bob'\r\nFARCLIP 500\r\nVERTFOGEND 40\r\nFOGCOLOR 1 2 3\r\n");
    const auto entries = state.infEntries;

    pick(makeFolder(QStringLiteral("Empty")));
    EXPECT_TRUE(ui.txtName->text().isEmpty());
    EXPECT_TRUE(ui.txtAuthor->text().isEmpty());
    EXPECT_TRUE(ui.txtFolder->text().isEmpty());
    EXPECT_TRUE(ui.editNumeric[1]->text().isEmpty());
    EXPECT_EQ(ui.editSld[0]->value(), 0);
    EXPECT_EQ(ui.picFogColor->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(ui.listviewAttr->model()->rowCount(), 0);
    // The widgets are emptied, but the entry table read from the previous track stays as it was.
    EXPECT_EQ(state.infEntries, entries);
    EXPECT_FALSE(state.loading);
}

TEST_F(PagesTest, AboutShowsTheFiveLineInformationBox) {
    click(ui.cmdAbout);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
    // The box text is split on CRLF. The fourth of its five lines must be empty, forming a blank
    // line before the version.
    const QStringList lines = dialogs.messages[0].text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Trackloom Workbench"));
    EXPECT_EQ(lines[1], QStringLiteral("by the Trackloom developers"));
    EXPECT_EQ(lines[2], QStringLiteral("trackloom@example.org"));
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_EQ(lines[4], QStringLiteral("Version 1.0, Compiled June 26, 2000"));
}

TEST_F(PagesTest, AReadFailureNamesTheFileAndLeavesNothingToSave) {
    pickTrackWith("NAME 'Toy by Bob'\r\nWORLDRGBPER 40\r\n");
    const QString broken = makeTrack(QStringLiteral("Broken"), "NAME 'Other'\r\n");
    // With the fixture's file system made to fail reads, the message must name the full path of
    // the description file and carry the system's error text.
    fileSystem.failReads = true;
    pick(broken);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    EXPECT_TRUE(dialogs.messages[0].text.contains(broken + QStringLiteral("/Broken.inf")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("Input/output error")));

    EXPECT_TRUE(ui.txtName->text().isEmpty());
    EXPECT_EQ(ui.editSld[2]->value(), 0);
    EXPECT_EQ(ui.listviewAttr->model()->rowCount(), 0);
    EXPECT_TRUE(state.infEntries.empty());
    EXPECT_FALSE(state.loading);
    EXPECT_FALSE(ui.cmdSave->isEnabled());
    EXPECT_FALSE(ui.frames[0]->isEnabled());
    EXPECT_TRUE(ui.fbMain->isEnabled());
}

// Its every other byte a NUL, UTF-16 cannot be edited as bytes; saving it would ruin it.
TEST_F(PagesTest, AUtf16FileIsNamedAsSuchAndLeftAsItIs) {
    pickTrackWith("NAME 'Toy by Bob'\r\n");
    // The 14 bytes are the FF FE byte order mark followed by "NAME x" with a NUL after each
    // character. The length is passed explicitly, since the literal's embedded NULs would
    // otherwise cut the array short.
    const QByteArray utf16("\xff\xfeN\0A\0M\0E\0 \0x\0", 14);
    const QString wide = makeTrack(QStringLiteral("Wide"), utf16);
    pick(wide);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("The description file '") +
                                                    wide +
                                                    QStringLiteral("/Wide.inf' is UTF-16 text")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(state.infEntries.empty());
    EXPECT_FALSE(ui.cmdSave->isEnabled());
    EXPECT_FALSE(ui.frames[0]->isEnabled());
    QFile file(wide + QStringLiteral("/Wide.inf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must still hold exactly the bytes written, so nothing was saved over it.
    EXPECT_EQ(file.readAll(), utf16);
}

TEST_F(PagesTest, ExitClosesTheWindowAndRemembersTheBrowsersFolder) {
    click(ui.cmdExit);
    EXPECT_FALSE(window->isVisible());
    // The store joins section and key with a slash, so "Current/Folder" is what Exit writes. A
    // write count of exactly one shows that nothing else was written on the way out.
    EXPECT_EQ(settings.values.value(QStringLiteral("Current/Folder")), ui.fbMain->Path());
    EXPECT_EQ(settings.writes, 1);
}

} // namespace
} // namespace trackloom
