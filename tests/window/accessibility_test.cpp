// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QListWidget>

namespace trackloom {
namespace {

using AccessibilityTest = WindowTest;

// Looks up the interface through which Qt exposes a control to assistive tools; a missing one is
// recorded as a non-fatal failure, and the null result is still returned to the caller.
QAccessibleInterface* accessible(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(face, nullptr);
    return face;
}

// The Name text is what a screen reader announces for the control.
QString spokenName(QWidget* control) {
    return accessible(control)->text(QAccessible::Name);
}

// Each control must carry the same name as its caption, together with the role that tells a screen
// reader what kind of control it is; the separator is expected to have an empty name.
TEST_F(AccessibilityTest, EveryControlHasTheNameOfItsCaption) {
    struct Case {
        QWidget* control;
        const char* name;
        QAccessible::Role role;
    };
    // Controls fetched through widget() by object name can be null when no widget has that name,
    // so each case is checked for null before it is queried.
    const Case cases[] = {
        {ui.fbMain->objDir, "Folders", QAccessible::List},
        {ui.optFrames[NamePage], "Name", QAccessible::RadioButton},
        {ui.optFrames[LightPage], "Light", QAccessible::RadioButton},
        {ui.optFrames[FogPage], "Fog", QAccessible::RadioButton},
        {ui.optFrames[AttributesPage], "Attributes", QAccessible::RadioButton},
        {ui.txtName, "Name", QAccessible::EditableText},
        {ui.txtAuthor, "Author", QAccessible::EditableText},
        {ui.txtFolder, "Folder", QAccessible::EditableText},
        {widget("editSld(2)"), "World", QAccessible::Slider},
        {widget("editSld(3)"), "Model", QAccessible::Slider},
        {widget("editSld(4)"), "Instance", QAccessible::Slider},
        {widget("editSld(0)"), "Distance", QAccessible::Slider},
        {widget("editSld(1)"), "Fog Start", QAccessible::Slider},
        {ui.picFogColor, "Fog Color", QAccessible::Graphic},
        {ui.Command1, "Select Fog Color", QAccessible::Button},
        {widget("editNumeric(0)"), "Vert Fog Start", QAccessible::EditableText},
        {widget("editNumeric(1)"), "Vert Fog End", QAccessible::EditableText},
        {ui.listviewAttr, "Attributes", QAccessible::Tree},
        {ui.cmdSave, "Save and Rename", QAccessible::Button},
        {ui.cmdUpdate, "Update from Attributes", QAccessible::Button},
        {ui.cmdAbout, "About", QAccessible::Button},
        {ui.cmdExit, "Exit", QAccessible::Button},
        {window.get(), "Trackloom", QAccessible::Window},
        {widget("frames(0)"), "Name page", QAccessible::Pane},
        {widget("frames(1)"), "Light page", QAccessible::Pane},
        {widget("frames(2)"), "Fog page", QAccessible::Pane},
        {widget("frames(3)"), "Attributes page", QAccessible::Pane},
        {widget("Line1"), "", QAccessible::Separator},
        {ui.fbMain->objDrive, "Drive", QAccessible::ComboBox},
    };
    // ASSERT_NE ends the test at the first null control, so the two lines after it never query a
    // null interface; the expected name tags every failure so it shows which case broke.
    for (const Case& c : cases) {
        ASSERT_NE(c.control, nullptr) << c.name;
        EXPECT_EQ(spokenName(c.control), QString::fromLatin1(c.name)) << c.name;
        EXPECT_EQ(accessible(c.control)->role(), c.role) << c.name;
    }
}

// The list keeps each folder as its full path, but shows and speaks only the folder's own name.
TEST_F(AccessibilityTest, FolderEntriesAreSpokenByTheNameTheListShows) {
    // The list is reached through its table interface, and each entry is read as the cell in
    // column 0 of its row.
    QAccessibleInterface* list = accessible(ui.fbMain->objDir);
    ASSERT_NE(list->tableInterface(), nullptr);
    const int rows = ui.fbMain->objDir->count();
    // More than two entries are required, so the loop checks several folders and not only one or
    // two rows.
    ASSERT_GT(rows, 2);
    for (int row = 0; row < rows; ++row) {
        const QString path = ui.fbMain->objDir->item(row)->text();
        // The root keeps "/" as its name because its last section is empty; any other path is
        // reduced to its last section, so "/usr/share" is expected to be spoken as "share".
        const QString shown =
            path == QStringLiteral("/") ? path : path.section(QLatin1Char('/'), -1);
        QAccessibleInterface* cell = list->tableInterface()->cellAt(row, 0);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->text(QAccessible::Name), shown) << path.toStdString();
    }
}

// On Linux Qt would speak a drop-down list by its current entry; the chooser has no caption
// beside it, so it is spoken by its name, and the entry selected in its list is its drive.
TEST_F(AccessibilityTest, TheDriveChooserIsNamedAndSaysItsDrive) {
    QComboBox* chooser = ui.fbMain->objDrive;
    QAccessibleInterface* face = accessible(chooser);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Drive"));
    EXPECT_EQ(face->text(QAccessible::Value), chooser->currentText());
    ASSERT_FALSE(chooser->currentText().isEmpty());
    // The chooser's one accessible child is its drop-down list, and that child's parent must lead
    // back to the chooser itself.
    ASSERT_EQ(face->childCount(), 1);
    QAccessibleInterface* list = face->child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parent()->object(), chooser);
    // The drop-down list's view must select exactly one entry, and that entry's text must be the
    // chooser's current text.
    const QModelIndexList selected = chooser->view()->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().data().toString(), chooser->currentText());
}

// Clicking the Fog page button has to move the checked state away from the Name button, and the
// accessible state must follow the click.
TEST_F(AccessibilityTest, ThePageButtonsSayWhichPageIsShown) {
    EXPECT_TRUE(accessible(ui.optFrames[NamePage])->state().checked);
    EXPECT_FALSE(accessible(ui.optFrames[FogPage])->state().checked);
    QTest::mouseClick(ui.optFrames[FogPage], Qt::LeftButton);
    EXPECT_FALSE(accessible(ui.optFrames[NamePage])->state().checked);
    EXPECT_TRUE(accessible(ui.optFrames[FogPage])->state().checked);
}

// Each caption's buddy has to be the control that the caption names.
TEST_F(AccessibilityTest, ACaptionIsTheBuddyOfTheControlItNames) {
    EXPECT_EQ(qobject_cast<QLabel*>(widget("Label2"))->buddy(), ui.txtAuthor);
    EXPECT_EQ(qobject_cast<QLabel*>(widget("Label10"))->buddy(), widget("editSld(0)"));
    EXPECT_EQ(qobject_cast<QLabel*>(widget("Label9"))->buddy(), ui.picFogColor);
}

// FARCLIP sets the Distance slider, editSld[0], and WORLDRGBPER sets the World slider, editSld[2];
// the value interface must report these numbers along with the slider's own bounds.
TEST_F(AccessibilityTest, SlidersReportTheirValueAndRange) {
    pickTrackWith("FARCLIP 500\r\nWORLDRGBPER 40\r\n");
    QAccessibleValueInterface* distance = accessible(ui.editSld[0])->valueInterface();
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->currentValue().toInt(), 500);
    EXPECT_EQ(distance->minimumValue().toInt(), ui.editSld[0]->minimum());
    EXPECT_EQ(distance->maximumValue().toInt(), ui.editSld[0]->maximum());

    QAccessibleValueInterface* world = accessible(ui.editSld[2])->valueInterface();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->currentValue().toInt(), 40);
    // One Right key press moves the World slider from 40 to 41, and the table's WORLDRGBPER entry
    // must follow to "41".
    QTest::keyClick(ui.editSld[2], Qt::Key_Right);
    EXPECT_EQ(world->currentValue().toInt(), 41);
    EXPECT_EQ(value("WORLDRGBPER"), "41");
}

TEST_F(AccessibilityTest, TheFogColourSaysItsNumbersAndFollowsAChange) {
    // The description is queried again on each call, so every check sees the current state of the
    // colour box.
    const auto description = [this] {
        return accessible(ui.picFogColor)->text(QAccessible::Description);
    };
    pickTrackWith("FOGCOLOR 1 2 3\r\n");
    EXPECT_EQ(description(), QStringLiteral("red 1, green 2, blue 3"));

    // The Fog page is shown first so the click reaches Select Fog Color; the scripted colour then
    // stands in for the user's choice in the colour dialog.
    window->selFrame(FogPage);
    dialogs.colourAnswers.push_back(QColor(250, 128, 0));
    QTest::mouseClick(ui.Command1, Qt::LeftButton);
    EXPECT_EQ(description(), QStringLiteral("red 250, green 128, blue 0"));

    // This track has no FOGCOLOR line, so the description has to fall back to black and not keep
    // the previous track's colour.
    pickTrackWith("NAME 'Toy'\r\n");
    EXPECT_EQ(description(), QStringLiteral("red 0, green 0, blue 0"));
}

} // namespace
} // namespace trackloom
