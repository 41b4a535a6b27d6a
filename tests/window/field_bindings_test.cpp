// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_lists.h"
#include "inf_entry.h"
#include "shown_text.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QStyle>
#include <QToolTip>

namespace trackloom {
namespace {

using BindingsTest = WindowTest;

// The entries a file's lines give, built apart from the window.
EntryTable entriesOf(const QByteArray& lines) {
    // A separate TrackState gives the table that a plain read produces, so comparing the window's
    // table with it shows whether showing a track changed any entry.
    TrackState separate;
    separate.infLines = RawLines::fromBytes(lines.toStdString());
    separate.buildEntries();
    return separate.infEntries;
}

// Moving the cursor to the end first makes the typed text append instead of replacing a selection.
void typeAtEnd(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, text);
}

// Qt Test's keyClicks knows keys for ASCII only; other characters come as key events that
// carry just their text, as an input method sends them.
void typeCharactersAtEnd(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->end(false);
    // Each character is its own key event, so a refused one drops alone and the characters after
    // it still arrive.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// How NAME splits is the core's rule, tested there; here, that the boxes show its parts for the
// label in any letter case, and nothing when there is no NAME.
TEST_F(BindingsTest, NameAndAuthorBoxesShowTheNameValuesParts) {
    struct Case {
        QByteArray line;
        QString name;
        QString author;
    };
    // The NAME-less case runs after the named one, so its empty boxes also show that the previous
    // track's name is cleared on the next pick.
    const Case cases[] = {
        {"name 'Stand by Me by Ann'", QStringLiteral("Stand"), QStringLiteral("Me by Ann")},
        {"FARCLIP 100", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        pickTrackWith(c.line + "\r\n");
        EXPECT_EQ(ui.txtName->text(), c.name);
        EXPECT_EQ(ui.txtAuthor->text(), c.author);
        // Filling the boxes must leave the table as a plain read gives it, lower-case label
        // included.
        EXPECT_EQ(state.infEntries, entriesOf(c.line));
    }
}

// Laying out a name of megabytes takes the boxes many seconds; such a name shows cut, and the
// boxes take no edits, which would store the cut text.
TEST_F(BindingsTest, ANameTooLongToShowIsCutAndKeptWhole) {
    // One character past longestShownText is the shortest name that gets cut.
    const std::string longName(longestShownText + 1, 'n');
    const QByteArray line = QByteArray::fromStdString("NAME '" + longName + " by Bob'");
    pickTrackWith(line + "\r\n");
    EXPECT_EQ(ui.txtName->text(), shownText(longName));
    EXPECT_TRUE(ui.txtName->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(ui.txtAuthor->text(), QStringLiteral("Bob"));
    EXPECT_TRUE(ui.txtName->isReadOnly());
    EXPECT_TRUE(ui.txtAuthor->isReadOnly());
    // Typing into the read-only author box must leave the table as read, with the whole uncut
    // name.
    typeAtEnd(ui.txtAuthor, QStringLiteral("by"));
    EXPECT_EQ(state.infEntries, entriesOf(line));

    // A short name makes both boxes editable again, and typed text reaches the table.
    pickTrackWith("NAME 'Toy by Bob'\r\n");
    EXPECT_FALSE(ui.txtName->isReadOnly());
    EXPECT_FALSE(ui.txtAuthor->isReadOnly());
    typeAtEnd(ui.txtAuthor, QStringLiteral("by"));
    EXPECT_EQ(value("name"), "'Toy by Bobby'");
}

TEST_F(BindingsTest, TypingRebuildsTheWholeNameValue) {
    pickTrackWith("FARCLIP 100\r\n");
    typeAtEnd(ui.txtName, QStringLiteral("T"));
    // The first keystroke appends NAME at the end of the table and of the list.
    ASSERT_EQ(state.infEntries.size(), 2u);
    // The new entry is stored under the upper-case label, with the typed name in quotes and no
    // comment.
    EXPECT_EQ(state.infEntries[1], (infEntry{"NAME", "'T'", ""}));
    EXPECT_EQ(ui.attributeRows->rows().back(), (AttributeRow{"NAME", "NAME", "'T'"}));

    typeAtEnd(ui.txtName, QStringLiteral("oy World"));
    // Spaces alone as the author add no by part to the value, yet the box keeps what was typed.
    typeAtEnd(ui.txtAuthor, QStringLiteral("   "));
    EXPECT_EQ(value("name"), "'Toy World'");
    EXPECT_EQ(ui.txtAuthor->text(), QStringLiteral("   "));

    // With the name emptied and an author present, the value keeps the separator and starts with a
    // space: ' by Bob'.
    ui.txtName->selectAll();
    QTest::keyClick(ui.txtName, Qt::Key_Backspace);
    typeAtEnd(ui.txtAuthor, QStringLiteral("Bob"));
    EXPECT_EQ(value("name"), "' by Bob'");

    // Refilling from the table splits ' by Bob' back into an empty name and Bob.
    window->fillFields();
    EXPECT_EQ(ui.txtName->text(), QString());
    EXPECT_EQ(ui.txtAuthor->text(), QStringLiteral("Bob"));
}

TEST_F(BindingsTest, SlidersShowWholeNumbersInRangeAndLeaveTheTableAlone) {
    struct Case {
        QByteArray lines;
        std::array<int, sliderControls.size()> shown;
    };
    // Halves go to the even number (12.5 shows 12, 13.5 shows 14, 99.5 shows 100); a value outside
    // the range, even by 0.4 as 100.4 and -0.4 are, shows 0, and so do FARCLIP 20001, a word, a
    // missing value and a missing label.
    const Case cases[] = {
        {"FARCLIP 20001\r\nFOGSTART 6.5e3\r\nWORLDRGBPER 12.5\r\nMODELRGBPER 99.5\r\n"
         "INSTANCERGBPER 100.4\r\n",
         {0, 6500, 12, 100, 0}},
        {"FARCLIP far\r\nFOGSTART 20000\r\nWORLDRGBPER 13.5\r\nMODELRGBPER -0.4\r\n"
         "INSTANCERGBPER\r\n",
         {0, 20000, 14, 0, 0}},
        {"NAME 'No levels'\r\n", {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.toStdString());
        pickTrackWith(c.lines);
        for (std::size_t i = 0; i < sliderControls.size(); ++i) {
            EXPECT_EQ(ui.editSld[i]->value(), c.shown[i]) << "slider " << i;
        }
        // Rounding and range happen only in the sliders: the table still holds 12.5, far and 6.5e3
        // as read.
        EXPECT_EQ(state.infEntries, entriesOf(c.lines));
    }
}

TEST_F(BindingsTest, MovingASliderStoresItsWholeValue) {
    pickTrackWith("FARCLIP 20001\r\nWORLDRGBPER 40\r\n");
    // Page 2 holds the distance sliders, editSld 0 and 1.
    window->selFrame(2);
    QSlider* distance = ui.editSld[0];
    distance->setFocus();
    // FARCLIP 20001 shows 0, so one Right step stores 1 and PageUp adds 5 to give 6.
    QTest::keyClick(distance, Qt::Key_Right);
    EXPECT_EQ(value("farclip"), "1");
    QTest::keyClick(distance, Qt::Key_PageUp);
    EXPECT_EQ(value("farclip"), "6");

    window->selFrame(1);
    QSlider* world = ui.editSld[2];
    world->setFocus();
    // End moves the world slider to the top of its range, 100.
    QTest::keyClick(world, Qt::Key_End);
    EXPECT_EQ(value("worldrgbper"), "100");
    // New labels are stored upper-case at the end.
    QSlider* model = ui.editSld[3];
    model->setFocus();
    // With no MODELRGBPER in the file the slider starts at 0, so PageUp stores 5 as a new entry.
    QTest::keyClick(model, Qt::Key_PageUp);
    EXPECT_EQ(state.infEntries.back(), (infEntry{"MODELRGBPER", "5", ""}));
}

// The box takes a number, or the start of one while it is typed, and the table always holds
// what the box shows; every other character is refused with the reason under the box.
TEST_F(BindingsTest, NumberBoxTakesOnlyANumberAndTheTableHoldsWhatItShows) {
    const QString notANumber = QStringLiteral(
        ": a number is digits with at most one point, an optional sign before them and an "
        "optional exponent after them.");
    struct Case {
        QString typed;
        QString shown;
        QString refused;
    };
    // Each case types after a box holding 1, and a refused character drops while the rest stay:
    // 1,5 gives 115; -2.5e+3 loses only the leading minus, since a sign may start a number but not
    // follow digits; in .5.e the second point is refused. For abc all three letters drop, and the
    // tooltip names the last one refused.
    const Case cases[] = {
        {QStringLiteral("1,5"), QStringLiteral("115"), QStringLiteral("Refused \",\" (U+002C)")},
        {QStringLiteral("abc"), QStringLiteral("1"), QStringLiteral("Refused \"c\" (U+0063)")},
        {QStringLiteral("-2.5e+3"), QStringLiteral("12.5e+3"),
         QStringLiteral("Refused \"-\" (U+002D)")},
        {QStringLiteral(".5.e"), QStringLiteral("1.5e"), QStringLiteral("Refused \".\" (U+002E)")},
        {QStringLiteral("7"), QStringLiteral("17"), QString()},
    };
    pickTrackWith("VERTFOGSTART 12\r\nVERTFOGEND abc\r\n");
    QLineEdit* start = ui.editNumeric[0];
    EXPECT_EQ(start->text(), QStringLiteral("12"));
    // VERTFOGEND abc is no number, so its box shows empty.
    EXPECT_EQ(ui.editNumeric[1]->text(), QString());
    window->selFrame(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QToolTip::hideText();
        // Waiting until the tooltip is gone keeps an earlier case's refusal from being read as
        // this case's.
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        start->setText(QStringLiteral("1"));
        typeAtEnd(start, c.typed);
        EXPECT_EQ(start->text(), c.shown);
        EXPECT_EQ(value("vertfogstart"), c.shown.toStdString());
        // With no refusal no tooltip may show; otherwise it shows the refused character with its
        // code point, then the shared explanation.
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(),
                  c.refused.isEmpty() ? QString() : c.refused + notANumber);
    }

    // Emptied or unfinished, the box still shows what the table holds.
    QTest::keyClick(start, Qt::Key_Backspace);
    QTest::keyClick(start, Qt::Key_Backspace);
    // Two Backspaces removed both digits of 17, leaving the stored value empty too.
    EXPECT_EQ(value("vertfogstart"), "");
    // A lone sign and then -4e are starts of a number, so each is taken and stored exactly as the
    // box shows it.
    typeAtEnd(ui.editNumeric[1], QStringLiteral("-"));
    EXPECT_EQ(value("vertfogend"), "-");
    typeAtEnd(ui.editNumeric[1], QStringLiteral("4e"));
    EXPECT_EQ(value("vertfogend"), "-4e");
}

// The number shows in a tooltip while the handle is dragged and on hover; the slider's own
// value and accessible value stay its number.
TEST_F(BindingsTest, ASlidersValueShowsInATooltipWhileDraggedAndOnHover) {
    pickTrackWith("WORLDRGBPER 40\r\n");
    window->selFrame(1);
    QSlider* world = ui.editSld[2];
    const QRect before = world->geometry();
    // Before any drag, the slider's tooltip property already holds its number.
    EXPECT_EQ(world->toolTip(), QStringLiteral("40"));

    QToolTip::hideText();
    const int y = world->height() / 2;
    // The pixel position of 40 in the 0 to 100 range, moved a few pixels so that the press lands
    // on the handle.
    const int handleX = QStyle::sliderPositionFromValue(0, 100, 40, world->width()) + 4;
    QTest::mousePress(world, Qt::LeftButton, {}, QPoint(handleX, y));
    // Dragging to near the right edge with the button held raises the value above 40.
    QTest::mouseMove(world, QPoint(world->width() - 2, y));
    ASSERT_GT(world->value(), 40);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::number(world->value()));
    QTest::mouseRelease(world, Qt::LeftButton, {}, QPoint(world->width() - 2, y));
    // Releasing stores the dragged value in the table.
    EXPECT_EQ(value("worldrgbper"), std::to_string(world->value()));

    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    // A hover is sent as a tooltip help event at the slider's left end.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, y), world->mapToGlobal(QPoint(5, y)));
    QApplication::sendEvent(world, &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::number(world->value()));

    auto* accessible = QAccessible::queryAccessibleInterface(world);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    // The accessible value is the number itself, not the tooltip text, and showing tooltips must
    // not move or resize the slider.
    EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), world->value());
    EXPECT_EQ(world->geometry(), before);
}

// How FOGCOLOR reads is the core's rule, tested there; here, that the swatch shows what it
// gives, and black when the new track has no fog colour.
TEST_F(BindingsTest, SwatchShowsTheFogColourOfTheTrackRead) {
    // Components above 255 show as 255, so 300 0 1000 gives 255 0 255.
    const std::pair<QByteArray, QColor> cases[] = {
        {"FOGCOLOR 300 0 1000", QColor(255, 0, 255)},
        {"NAME 'no fog'", QColor(0, 0, 0)},
    };
    for (const auto& [line, colour] : cases) {
        SCOPED_TRACE(line.toStdString());
        // Each case first loads a track with another colour, so black in the second case shows the
        // swatch was reset, not left at 9 9 9.
        pickTrackWith("FOGCOLOR 9 9 9\r\n");
        pickTrackWith(line + "\r\n");
        EXPECT_EQ(ui.picFogColor->colour(), colour);
        // The palette carries the colour too, so what is painted matches colour().
        EXPECT_EQ(ui.picFogColor->palette().color(QPalette::Window), colour);
        EXPECT_FALSE(state.loading);
    }
}

TEST_F(BindingsTest, ColourDialogStoresThreeComponentsAndCancelChangesNothing) {
    pickTrackWith("FOGCOLOR 1 2 3\r\n");
    window->selFrame(2);
    // A nullopt answer cancels the dialog: it opens once with the current colour, and nothing
    // changes.
    dialogs.colourAnswers.push_back(std::nullopt);
    QTest::mouseClick(ui.Command1, Qt::LeftButton);
    EXPECT_EQ(dialogs.colourDialogs, 1);
    EXPECT_EQ(dialogs.colourDialogInitials, std::vector<QColor>{QColor(1, 2, 3)});
    EXPECT_EQ(value("fogcolor"), "1 2 3");
    EXPECT_EQ(ui.picFogColor->colour(), QColor(1, 2, 3));

    dialogs.colourAnswers.push_back(QColor(10, 20, 30));
    QTest::mouseClick(ui.Command1, Qt::LeftButton);
    EXPECT_EQ(value("fogcolor"), "10 20 30");
    EXPECT_EQ(ui.picFogColor->colour(), QColor(10, 20, 30));
    // The attribute list row shows the new value at once.
    EXPECT_EQ(ui.attributeRows->rows()[0].value, "10 20 30");
    dialogs.colourAnswers.push_back(std::nullopt);
    QTest::mouseClick(ui.Command1, Qt::LeftButton);
    // The next dialog opens on the colour just chosen.
    EXPECT_EQ(dialogs.colourDialogInitials.back(), QColor(10, 20, 30));

    // A value set on the state directly reaches the swatch only when Update refills the fields.
    state.setValue("fogcolor", "0 0 200");
    QTest::mouseClick(ui.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(ui.picFogColor->colour(), QColor(0, 0, 200));
}

TEST_F(BindingsTest, ReadingATrackLeavesTheTableAsTheFileHasIt) {
    // A comment line, a trailing comment, bad and short values and a repeated label must all stay
    // as a plain read gives them, through the read and through Update.
    const QByteArray lines = "; a comment\r\nname 'Toy by Bob' ; who\r\nFARCLIP 20001\r\n"
                             "WORLDRGBPER 12.5\r\nFOGCOLOR 300 1\r\nVERTFOGSTART x\r\n"
                             "VERTFOGEND 7\r\nCUSTOM a b c\r\nCUSTOM again\r\n";
    pickTrackWith(lines);
    const auto expected = entriesOf(lines);
    EXPECT_EQ(state.infEntries, expected);
    // The attribute list also matches the table row for row.
    EXPECT_TRUE(rowsEqualTable());
    QTest::mouseClick(ui.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(state.infEntries, expected);
}

TEST_F(BindingsTest, EditOfALowerCaseLabelChangesTheFilesOwnEntry) {
    pickTrackWith("farclip 500\r\nNAME 'x'\r\n");
    EXPECT_EQ(ui.editSld[0]->value(), 500);
    window->selFrame(2);
    ui.editSld[0]->setFocus();
    // The Right step changes the file's own lower-case farclip entry in place instead of adding
    // FARCLIP at the end.
    QTest::keyClick(ui.editSld[0], Qt::Key_Right);

    EXPECT_EQ(state.infEntries,
              (std::vector<infEntry>{{"farclip", "501", ""}, {"NAME", "'x'", ""}}));
    EXPECT_EQ(ui.attributeRows->rows()[0], (AttributeRow{"farclip", "farclip", "501"}));

    // Update refills the slider from the table, finding 501 under the lower-case label.
    QTest::mouseClick(ui.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(ui.editSld[0]->value(), 501);
}

TEST_F(BindingsTest, CodePageBytesRoundTripAndOtherCharactersAreRefused) {
    // Each byte of the file is read as one character, and the same bytes are written back.
    pickTrackWith("NAME 'Caf\xe9 \x80uro\x81 by J\xfcrgen'\r\n");
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Caf\u00e9 \u20acuro\u0081"));
    EXPECT_EQ(ui.txtAuthor->text(), QStringLiteral("J\u00fcrgen"));

    typeAtEnd(ui.txtAuthor, QStringLiteral("!"));
    EXPECT_EQ(value("name"), "'Caf\xe9 \x80uro\x81 by J\xfcrgen!'");

    // Of the three characters typed, only Å has a byte to store, so only it is kept.
    typeCharactersAtEnd(ui.txtName, QStringLiteral("\u03a9\u00c5\u4e2d"));
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Caf\u00e9 \u20acuro\u0081\u00c5"));
    EXPECT_EQ(value("name"), "'Caf\xe9 \x80uro\x81\xc5 by J\xfcrgen!'");

    // The author box refuses a character with no byte in the same way.
    typeCharactersAtEnd(ui.txtAuthor, QStringLiteral("\u2603"));
    EXPECT_EQ(ui.txtAuthor->text(), QStringLiteral("J\u00fcrgen!"));

    // A semicolon would start a comment in the saved file and cut the name short.
    typeCharactersAtEnd(ui.txtName, QStringLiteral(";"));
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Caf\u00e9 \u20acuro\u0081\u00c5"));
    EXPECT_EQ(value("name"), "'Caf\xe9 \x80uro\x81\xc5 by J\xfcrgen!'");
}

TEST_F(BindingsTest, FolderBoxShowsTheSelectedFoldersNameAndStoresNothing) {
    // A folder name with a non-ASCII letter checks that the box shows it as it was created.
    const QString folder = makeTrack(QStringLiteral("Kurve-\u00df"), "NAME 'x'\r\n");
    pick(folder);
    EXPECT_EQ(ui.txtFolder->text(), QStringLiteral("Kurve-\u00df"));
    const auto entries = state.infEntries;
    // The folder box only shows: typing into it changes no entry.
    typeAtEnd(ui.txtFolder, QStringLiteral("2"));
    EXPECT_EQ(state.infEntries, entries);
}

} // namespace
} // namespace trackloom
