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
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

TEST_F(PagesTest, OptionButtonBringsItsPageToTheFront) {
    pickTrackWith("NAME 'Toy'\r\n");
    click(window->optFrames[2]);
    EXPECT_EQ(window->pages->currentWidget(), window->frames[2]);
    EXPECT_TRUE(window->optFrames[2]->isChecked());
    EXPECT_FALSE(window->optFrames[0]->isChecked());

    click(window->optFrames[2]);
    EXPECT_EQ(window->pages->currentWidget(), window->frames[2]);
    EXPECT_TRUE(window->optFrames[2]->isChecked());

    click(window->optFrames[3]);
    EXPECT_EQ(window->pages->currentWidget(), window->frames[3]);
    EXPECT_EQ(window->optFramesGroup->checkedId(), 3);
}

TEST_F(PagesTest, AFolderWithoutDescriptionFileDisablesEditingButKeepsThePage) {
    const QString track = makeTrack(QStringLiteral("Toy"), "NAME 'Toy'\r\n");
    pick(track);
    click(window->optFrames[2]);

    pick(makeFolder(QStringLiteral("Empty")));
    EXPECT_EQ(window->pages->currentWidget(), window->frames[2]);
    EXPECT_TRUE(window->optFrames[2]->isChecked());
    for (std::size_t i = 0; i < frmMain::pageCount; ++i) {
        EXPECT_FALSE(window->frames[i]->isEnabled()) << i;
        EXPECT_FALSE(window->optFrames[i]->isEnabled()) << i;
    }
    EXPECT_FALSE(window->cmdSave->isEnabled());
    EXPECT_FALSE(window->cmdUpdate->isEnabled());
    EXPECT_TRUE(window->fbMain->isEnabled());
    EXPECT_TRUE(window->cmdAbout->isEnabled());
    EXPECT_TRUE(window->cmdExit->isEnabled());

    // Nothing on the pages or the strip takes input now.
    click(window->optFrames[0]);
    EXPECT_EQ(window->pages->currentWidget(), window->frames[2]);
    QTest::keyClicks(window->editNumeric[0], QStringLiteral("12"));
    EXPECT_TRUE(window->editNumeric[0]->text().isEmpty());
    EXPECT_FALSE(state.labelExists("vertfogstart"));

    pick(track);
    EXPECT_EQ(window->pages->currentWidget(), window->frames[2]);
    for (std::size_t i = 0; i < frmMain::pageCount; ++i) {
        EXPECT_TRUE(window->frames[i]->isEnabled()) << i;
        EXPECT_TRUE(window->optFrames[i]->isEnabled()) << i;
    }
    EXPECT_TRUE(window->cmdSave->isEnabled());
    EXPECT_TRUE(window->cmdUpdate->isEnabled());
    QTest::keyClicks(window->editNumeric[0], QStringLiteral("12"));
    EXPECT_EQ(value("vertfogstart"), "12");
}

TEST_F(PagesTest, AFolderWithoutDescriptionFileEmptiesThePagesButKeepsTheTable) {
    pickTrackWith("NAME 'Toy by Bob'\r\nFARCLIP 500\r\nVERTFOGEND 40\r\nFOGCOLOR 1 2 3\r\n");
    const auto entries = state.infEntries;

    pick(makeFolder(QStringLiteral("Empty")));
    EXPECT_TRUE(window->txtName->text().isEmpty());
    EXPECT_TRUE(window->txtAuthor->text().isEmpty());
    EXPECT_TRUE(window->txtFolder->text().isEmpty());
    EXPECT_TRUE(window->editNumeric[1]->text().isEmpty());
    EXPECT_EQ(window->editSld[0]->value(), 0);
    EXPECT_EQ(window->picFogColor->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(window->listviewAttr->model()->rowCount(), 0);
    EXPECT_EQ(state.infEntries, entries);
    EXPECT_FALSE(state.loading);
}

TEST_F(PagesTest, AboutShowsTheFiveLineInformationBox) {
    click(window->cmdAbout);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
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
    fileSystem.failReads = true;
    pick(broken);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    EXPECT_TRUE(dialogs.messages[0].text.contains(broken + QStringLiteral("/Broken.inf")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("Input/output error")));

    EXPECT_TRUE(window->txtName->text().isEmpty());
    EXPECT_EQ(window->editSld[2]->value(), 0);
    EXPECT_EQ(window->listviewAttr->model()->rowCount(), 0);
    EXPECT_TRUE(state.infEntries.empty());
    EXPECT_FALSE(state.loading);
    EXPECT_FALSE(window->cmdSave->isEnabled());
    EXPECT_FALSE(window->frames[0]->isEnabled());
    EXPECT_TRUE(window->fbMain->isEnabled());
}

TEST_F(PagesTest, ExitClosesTheWindowAndRemembersTheBrowsersFolder) {
    click(window->cmdExit);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(settings.values.value(QStringLiteral("Current/Folder")), window->fbMain->Path());
    EXPECT_EQ(settings.writes, 1);
}

} // namespace
} // namespace trackloom
