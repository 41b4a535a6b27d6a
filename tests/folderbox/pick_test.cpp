// SPDX-License-Identifier: GPL-3.0-or-later
// Picks by the user: every click or keyboard move of the highlight stores the folder and raises
// pathChange once; opening a folder moves the list without a further pick.
#include "folder_box_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The handler reads selectedItem while pathChange is being raised, so the test proves the folder
// is stored before the signal and that a click leaves Path alone.
TEST_F(FolderBoxTest, ClickOnSubFolderPicksItWithoutMovingTheList) {
    const QString track = makeFolder("track");
    box->setPath(tree);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);
    QString seenInHandler;
    QObject::connect(box.get(), &trackloom::folderBox::pathChange,
                     [&] { seenInHandler = box->selectedItem; });

    clickEntry(track);

    EXPECT_EQ(picks.count(), 1);
    EXPECT_EQ(seenInHandler, track);
    EXPECT_EQ(box->selectedItem, track);
    EXPECT_EQ(highlighted(), track);
    EXPECT_EQ(box->Path(), tree);
}

// A click on the entry already picked raises pathChange again rather than being skipped.
TEST_F(FolderBoxTest, ClickOnThePickedEntryPicksItAgain) {
    const QString track = makeFolder("track");
    box->setPath(tree);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    clickEntry(track);
    clickEntry(track);

    EXPECT_EQ(picks.count(), 2);
    EXPECT_EQ(box->selectedItem, track);
}

// Entries in the chain, including the current folder itself and "/", are picked like sub-folders;
// three picks, and the list still shows the original folder.
TEST_F(FolderBoxTest, ClickOnTheCurrentFolderOrOneAboveItPicksWithoutMoving) {
    makeFolder("track");
    box->setPath(tree + "/track");
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    clickEntry(tree + "/track");
    EXPECT_EQ(box->selectedItem, tree + "/track");
    clickEntry(tree);
    EXPECT_EQ(box->selectedItem, tree);
    clickEntry("/");
    EXPECT_EQ(box->selectedItem, "/");

    EXPECT_EQ(picks.count(), 3);
    EXPECT_EQ(box->Path(), tree + "/track");
    EXPECT_EQ(highlighted(), "/");
}

// A right click must neither pick nor move the highlight off the current folder.
TEST_F(FolderBoxTest, RightClickNeitherHighlightsNorPicks) {
    const QString track = makeFolder("track");
    box->setPath(tree);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    const QListWidgetItem* item = box->objDir->findItems(track, Qt::MatchExactly).first();
    QTest::mouseClick(box->objDir->viewport(), Qt::RightButton, {},
                      box->objDir->visualItemRect(item).center());

    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(highlighted(), tree);
}

// The point two pixels above the viewport's bottom lies below the few entries here, so no item is
// hit.
TEST_F(FolderBoxTest, ClickBelowTheLastEntryNeitherPicksNorDropsTheHighlight) {
    makeFolder("track");
    box->setPath(tree);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    QTest::mouseClick(box->objDir->viewport(), Qt::LeftButton, {},
                      QPoint(10, box->objDir->viewport()->height() - 2));

    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(highlighted(), tree);
}

// Pressing on the first entry picks it, and moving onto the second with the button held picks
// again, giving two picks for one drag.
TEST_F(FolderBoxTest, DraggingTheHighlightPicksEachEntryItReaches) {
    const QString first = makeFolder("a");
    const QString second = makeFolder("b");
    box->setPath(tree);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);
    const auto centreOf = [&](const QString& path) {
        return box->objDir->visualItemRect(box->objDir->findItems(path, Qt::MatchExactly).first())
            .center();
    };

    QTest::mousePress(box->objDir->viewport(), Qt::LeftButton, {}, centreOf(first));
    QTest::mouseMove(box->objDir->viewport(), centreOf(second));
    QTest::mouseRelease(box->objDir->viewport(), Qt::LeftButton, {}, centreOf(second));

    EXPECT_EQ(picks.count(), 2);
    EXPECT_EQ(box->selectedItem, second);
    EXPECT_EQ(highlighted(), second);
}

// The highlight starts on the current folder, the last entry of the chain, so Down reaches "a",
// then "b", and Up goes back to "a", each with one pick.
TEST_F(FolderBoxTest, EveryKeyboardMoveOfTheHighlightPicksOnce) {
    const QString first = makeFolder("a");
    const QString second = makeFolder("b");
    box->setPath(tree);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    pressKey(Qt::Key_Down);
    EXPECT_EQ(picks.count(), 1);
    EXPECT_EQ(box->selectedItem, first);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(picks.count(), 2);
    EXPECT_EQ(box->selectedItem, second);
    pressKey(Qt::Key_Up);
    EXPECT_EQ(picks.count(), 3);
    EXPECT_EQ(box->selectedItem, first);
    EXPECT_EQ(highlighted(), first);
    EXPECT_EQ(box->Path(), tree);
}

// The spy starts after End has moved to the last entry, so only the Down at the bottom is counted,
// and it must raise nothing.
TEST_F(FolderBoxTest, KeyThatCannotMoveTheHighlightPicksNothing) {
    const QString last = makeFolder("only");
    box->setPath(tree);
    pressKey(Qt::Key_End);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    pressKey(Qt::Key_Down);

    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(highlighted(), last);
}

// The first press of the double click picks once; opening then moves the list without a second
// pick, and the opened folder ends the chain.
TEST_F(FolderBoxTest, DoubleClickOpensTheFolderAfterASinglePick) {
    const QString track = makeFolder("track");
    makeFolder("track/inner");
    box->setPath(tree);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    doubleClickEntry(track);

    EXPECT_EQ(picks.count(), 1);
    EXPECT_EQ(box->selectedItem, track);
    EXPECT_EQ(box->Path(), track);
    EXPECT_EQ(highlighted(), track);
    EXPECT_EQ(subFolderEntries(), QStringList{track + "/inner"});
}

// Double-clicking an entry above the current folder moves the list up to it.
TEST_F(FolderBoxTest, DoubleClickOnAFolderAboveMovesUpToIt) {
    makeFolder("track");
    box->setPath(tree + "/track");

    doubleClickEntry(tree);

    EXPECT_EQ(box->Path(), tree);
    EXPECT_EQ(highlighted(), tree);
}

// Down has already picked the entry before the spy starts; Return must open it without another
// pick.
TEST_F(FolderBoxTest, EnterOpensTheHighlightedFolderWithoutAPick) {
    const QString track = makeFolder("track");
    box->setPath(tree);
    pressKey(Qt::Key_Down);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    pressKey(Qt::Key_Return);

    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(box->Path(), track);
    EXPECT_EQ(highlighted(), track);
}

// The keypad Enter must act the same as Return.
TEST_F(FolderBoxTest, KeypadEnterOpensTheHighlightedFolderLikeReturn) {
    const QString track = makeFolder("track");
    box->setPath(tree);
    pressKey(Qt::Key_Down);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    pressKey(Qt::Key_Enter, Qt::KeypadModifier);

    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(box->Path(), track);
}

// The entries stand for full paths, but the user types the names the list shows.
TEST_F(FolderBoxTest, TypingASlashMovesNothingAndPicksNothing) {
    makeFolder("alpha");
    makeFolder("track/inner");
    box->setPath(tree + "/track");
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    // The list searches by the names it shows, which hold no slash, so no number of slashes
    // matches an entry.
    typeKeys("/");
    typeKeys("///");

    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(highlighted(), tree + "/track");
}

// In list order the folders are alpha, beta, Bravo, brown, so "b" first reaches beta.
TEST_F(FolderBoxTest, TypingTheFirstLettersOfANameHighlightsAndPicksIt) {
    makeFolder("alpha");
    const QString beta = makeFolder("beta");
    const QString bravo = makeFolder("Bravo");
    const QString brown = makeFolder("brown");
    box->setPath(tree);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    typeKeys("b");
    EXPECT_EQ(highlighted(), beta);
    EXPECT_EQ(box->selectedItem, beta);
    EXPECT_EQ(picks.count(), 1);

    // The same letter again steps on to the next name that begins with it.
    typeKeys("b");
    EXPECT_EQ(highlighted(), bravo);
    EXPECT_EQ(box->selectedItem, bravo);

    // After a pause a new search begins; letters typed in a row spell one name.
    box->setPath(tree);
    // Waiting past the keyboard input interval makes the next letters start a new search.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    picks.clear();
    // "b" reaches beta, "br" reaches Bravo and "bro" reaches brown, three moves and so three
    // picks.
    typeKeys("bro");
    EXPECT_EQ(highlighted(), brown);
    EXPECT_EQ(box->selectedItem, brown);
    EXPECT_EQ(picks.count(), 3);
    EXPECT_EQ(box->Path(), tree);
}

TEST_F(FolderBoxTest, TypingFindsANameThatIsNotUtf8ByTheLetterItShows) {
    makeFolder("cab");
    // The folder is made from raw bytes, and the test types the letter its shown name begins with.
    const QString track = makeFolderNamed("Été");
    box->setPath(tree);

    typeKeys(QStringLiteral("é"));

    EXPECT_EQ(highlighted(), track);
    EXPECT_EQ(box->selectedItem, track);
}

// The handler writes Path from inside pathChange. After the click moves to track, the highlight is
// on track as the last chain entry, so Down reaches inner and the handler moves there.
TEST_F(FolderBoxTest, HostMayMoveTheListFromItsPickHandler) {
    const QString track = makeFolder("track");
    makeFolder("track/inner");
    box->setPath(tree);
    QObject::connect(box.get(), &trackloom::folderBox::pathChange,
                     [&] { box->setPath(box->selectedItem); });

    clickEntry(track);
    EXPECT_EQ(box->Path(), track);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(box->Path(), track + "/inner");
}

// setPath, setDrive and Refresh from code must raise none of the three signals and must leave
// selectedItem as the host set it.
TEST_F(FolderBoxTest, WritesFromCodeRaiseNothingAndKeepSelectedItem) {
    const QString track = makeFolder("track");
    box->selectedItem = "kept";
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);
    QSignalSpy driveErrors(box.get(), &trackloom::folderBox::driveError);
    QSignalSpy folderErrors(box.get(), &trackloom::folderBox::folderError);

    box->setPath(track);
    box->setDrive(otherDrive);
    box->setPath(otherDrive + "/maps");
    box->setDrive("/");
    box->Refresh();

    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(driveErrors.count(), 0);
    EXPECT_EQ(folderErrors.count(), 0);
    EXPECT_EQ(box->selectedItem, "kept");
}

} // namespace
