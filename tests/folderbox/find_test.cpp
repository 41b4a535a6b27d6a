// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_box_fixture.h"
#include "folder_list.h"
#include "folder_tool_tips.h"
#include "path_text.h"
#include "posix_file_system.h"
#include "track_find_box.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using trackloom::pathFromBytes;
using trackloom::pathToBytes;

// Through the path's bytes, as a name that is not UTF-8 cannot go through QFile.
void writeFile(const QString& path, const QByteArray& bytes) {
    // std::ofstream opens by the path's bytes; binary mode keeps CR bytes unchanged.
    std::ofstream file(pathToBytes(path), std::ios::binary);
    ASSERT_TRUE(file) << path.toStdString();
    file.write(bytes.constData(), bytes.size());
}

// Runs the event loop in 10 ms steps for up to 500 rounds, about five seconds, and returns the
// last check, so a timeout reports false.
bool waitFor(const std::function<bool()>& done) {
    for (int round = 0; round < 500 && !done(); ++round) {
        QTest::qWait(10);
    }
    return done();
}

// A real 40×20 PNG, used both as a good picture and to check the preview's size.
QByteArray pngBytes() {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class FindTest : public FolderBoxTest {
  protected:
    // Three tracks and one plain folder. One track has its name on the first line. One sits a
    // level deeper with a lower-case label, a tab and an LF-only line end. One has its NAME after
    // another line.
    void SetUp() override {
        FolderBoxTest::SetUp();
        makeTrack("Harbour", "NAME 'Harbour Lights by Mira Olsen'\r\n");
        makeTrack("Pack/Dunes", "name\t'Dunes by Luc\xed"
                                "a P\xe9rez'\n");
        makeTrack("Quarry", "FARCLIP 10\r\nNAME 'Gravel Pit'\r\n");
        makeFolder("Empty");
        box->Refresh();
    }

    // The description file takes the last part of the path, so "Pack/Dunes" gets Dunes.inf inside
    // Pack/Dunes.
    QString makeTrack(const QString& relative, const QByteArray& inf) const {
        const QString folder = makeFolder(relative);
        writeFile(folder + "/" + folder.section('/', -1) + ".inf", inf);
        return folder;
    }

    // The search box the browser owns, as opposed to the separately built boxes in the gated
    // tests.
    trackloom::TrackFindBox& find() const { return *box->findBox; }

    // Opens the box with the key a user presses and waits until every track is indexed.
    void openFind() const {
        // Ctrl+F on the folder list is the user's way in.
        QTest::keyClick(box->objDir, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(find().isVisible());
        // The index is built while the window keeps running, so results are compared only once
        // building is over.
        ASSERT_TRUE(waitFor([this] { return !find().index->building(); }));
    }

    // Each row's display text: the shown folder name, a newline, then the card's text.
    QStringList results() const {
        QStringList texts;
        const QAbstractItemModel& found = *find().lstFound->model();
        for (int row = 0; row < found.rowCount(); ++row) {
            texts.append(found.index(row, 0).data().toString());
        }
        return texts;
    }

    QStringList resultsFor(const QString& text) const {
        // Each character goes to the field as its own key event, so results are read after the
        // last character has narrowed the search.
        find().txtFind->clear();
        // One key event a character, also for letters that Qt Test's key table lacks.
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Click, find().txtFind, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
        return results();
    }
};

TEST_F(FindTest, TypingFindsTracksByFolderNameTrackNameOrAuthorInAnyLetterCase) {
    openFind();
    EXPECT_TRUE(find().txtFind->hasFocus());
    // Empty text lists all three tracks; the plain folder is not a track.
    EXPECT_EQ(results().size(), 3);
    EXPECT_EQ(resultsFor("harb"), QStringList{"Harbour\nHarbour Lights by Mira Olsen"});
    EXPECT_EQ(resultsFor("GRAVEL"), QStringList{"Quarry\nGravel Pit"});
    // Below the listed folder at any depth, by author, with letters outside ASCII in any case.
    EXPECT_EQ(resultsFor("LUCÍA"), QStringList{"Dunes\nDunes by Lucía Pérez"});
    EXPECT_EQ(resultsFor("olsen"), QStringList{"Harbour\nHarbour Lights by Mira Olsen"});
    // Text that matches nothing gives no rows.
    EXPECT_TRUE(resultsFor("nothing like it").isEmpty());
}

TEST_F(FindTest, AFolderNameThatIsNotUtf8IsFoundAndShownAsTheBrowserShowsIt) {
    const QString folder = makeFolderNamed("Caf\xe9");
    writeFile(pathFromBytes(pathToBytes(folder) + "/Caf\xe9.inf"), "NAME 'Bistro'\r\n");
    box->Refresh();
    openFind();
    // The row uses the folder list's own shown text, so a Windows-1252 name is found by its shown
    // letters.
    EXPECT_EQ(resultsFor("café"), QStringList{shownEntry(folder) + "\nBistro"});
    EXPECT_EQ(shownEntry(folder), QString("Café"));
}

TEST_F(FindTest, ATrackWithoutANameIsListedByItsFolderAndTheOthersStillShowTwoLines) {
    makeTrack("Anon", "FARCLIP 10\r\n");
    openFind();
    const QStringList found = results();
    ASSERT_EQ(found.size(), 4);
    // A track without a name keeps the newline, leaving an empty second line.
    EXPECT_EQ(found[0], QString("Anon\n"));
    // The list lays every result out at the size of the first.
    const int lines = find().lstFound->visualRect(find().lstFound->model()->index(1, 0)).height() /
                      find().lstFound->fontMetrics().lineSpacing();
    EXPECT_EQ(lines, 2);
}

TEST_F(FindTest, ArrowsMoveInTheResultsReturnPicksTheTrackAndEscapeCloses) {
    openFind();
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);
    // "u" matches all three tracks, and the first row becomes current at once.
    resultsFor("u");
    ASSERT_EQ(results().size(), 3);
    EXPECT_EQ(find().lstFound->currentIndex().row(), 0);
    QTest::keyClick(find().txtFind, Qt::Key_Down);
    QTest::keyClick(find().txtFind, Qt::Key_Down);
    QTest::keyClick(find().txtFind, Qt::Key_Up);
    // Down, Down, Up on the text field leaves the list's current row at 1.
    EXPECT_EQ(find().lstFound->currentIndex().row(), 1);
    // UserRole holds the full folder path behind the shown text.
    const QString chosen = find().lstFound->currentIndex().data(Qt::UserRole).toString();
    EXPECT_EQ(chosen, tree + "/Pack/Dunes");

    QTest::keyClick(find().txtFind, Qt::Key_Return);
    EXPECT_FALSE(find().isVisible());
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(box->selectedItem, chosen);
    // Picking a track lists the folder holding it, with the track highlighted, and emits
    // pathChange once.
    EXPECT_EQ(box->Path(), tree + "/Pack");
    EXPECT_EQ(highlighted(), chosen);

    openFind();
    QTest::keyClick(find().txtFind, Qt::Key_Escape);
    EXPECT_FALSE(find().isVisible());
    // Escape gives the keyboard back to the folder list and picks nothing.
    EXPECT_TRUE(box->objDir->hasFocus());
    EXPECT_EQ(picks.size(), 1);

    // The keyboard going to another control puts the box away and stays there.
    openFind();
    // Focus taken by the mouse onto the drive chooser closes the box without pulling focus back.
    box->objDrive->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(find().isVisible());
    EXPECT_TRUE(box->objDrive->hasFocus());
    EXPECT_EQ(picks.size(), 1);
}

TEST_F(FindTest, ATrackMadeSinceTheLastSearchIsFoundWhenTheBoxOpensAgain) {
    openFind();
    QTest::keyClick(find().txtFind, Qt::Key_Escape);
    // Made after the index was built; reopening the box must index again to find it.
    makeTrack("Pier", "NAME 'Pier by Ana'\r\n");
    openFind();
    EXPECT_EQ(resultsFor("ana"), QStringList{"Pier\nPier by Ana"});
}

TEST_F(FindTest, FromATrackFolderTheTracksOfTheFolderHoldingItAreFound) {
    // From a track folder the search covers its parent, so siblings and the deeper track are
    // found; from Pack only what lies below Pack is found.
    box->setPath(tree + "/Harbour");
    openFind();
    EXPECT_EQ(resultsFor("gravel"), QStringList{"Quarry\nGravel Pit"});
    EXPECT_EQ(resultsFor("LUCÍA"), QStringList{"Dunes\nDunes by Lucía Pérez"});
    // A folder that merely holds tracks is searched below itself.
    box->setPath(tree + "/Pack");
    openFind();
    EXPECT_EQ(resultsFor("u"), QStringList{"Dunes\nDunes by Lucía Pérez"});
}

TEST_F(FindTest, BackspaceAndAltUpGoUpOneFolder) {
    box->setPath(tree + "/Pack/Dunes");
    box->objDir->setFocus();
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(box->Path(), tree + "/Pack");
    pressKey(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(box->Path(), tree);
    box->setPath("/");
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(box->Path(), QString("/"));
}

// Holds the search when it reaches the Quarry folder until the test lets it go on.
class GatedFileSystem : public trackloom::PosixFileSystem {
  public:
    // One gate is shared by the test and every file system the box makes, so a single release
    // frees them all.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;

        // open is set under the lock so a waiter's predicate cannot miss it; notifying after
        // unlocking is enough.
        void release() {
            {
                const std::lock_guard lock(mutex);
                open = true;
            }
            opened.notify_all();
        }
    };
    explicit GatedFileSystem(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
    // Only a listing of a folder ending in /Quarry waits; every other listing passes straight
    // through.
    trackloom::FolderListing listFolder(const std::string& folder) override {
        if (folder.ends_with("/Quarry")) {
            std::unique_lock lock(gate_->mutex);
            gate_->opened.wait(lock, [this] { return gate_->open; });
        }
        return PosixFileSystem::listFolder(folder);
    }

  private:
    std::shared_ptr<Gate> gate_;
};

TEST_F(FindTest, TypingWhileTheIndexIsBuiltShowsWhatIsFoundSoFarAndTheRestAsItComes) {
    auto gate = std::make_shared<GatedFileSystem::Gate>();
    // The box takes a factory, so every file system it makes shares this gate.
    trackloom::TrackFindBox held([gate] { return std::make_unique<GatedFileSystem>(gate); },
                                 box.get());
    // Whatever the test finds, the search is let go before the box waits for it to end.
    const std::unique_ptr<GatedFileSystem::Gate, void (*)(GatedFileSystem::Gate*)> releaseAtEnd(
        gate.get(), [](GatedFileSystem::Gate* open) { open->release(); });
    // open takes the folder to search and the rectangle to place the box over.
    held.open(tree, box->objDir->geometry());
    QTest::keyClicks(held.txtFind, "u");
    // The window answers while the search is held: everything found before the held folder is
    // listed, not only the first track.
    ASSERT_TRUE(waitFor([&] { return held.lstFound->model()->rowCount() == 2; }));
    // Still building, and the typed text is in place, so the field took input while the search was
    // held.
    EXPECT_TRUE(held.index->building());
    EXPECT_EQ(held.txtFind->text(), QString("u"));
    gate->release();
    ASSERT_TRUE(waitFor([&] { return !held.index->building(); }));
    // Once the gate opens, Quarry is indexed and joins the list as the third row.
    EXPECT_EQ(held.lstFound->model()->rowCount(), 3);
}

TEST_F(FindTest, OpeningAgainOrClosingNeverWaitsForASearchHeldByAFolderThatDoesNotAnswer) {
    auto gate = std::make_shared<GatedFileSystem::Gate>();
    // Lets the held searches go on at the end of the test, or after a long while when the test
    // itself waits for them; `rescued` tells which.
    std::mutex rescueMutex;
    std::condition_variable testOver;
    bool over = false;
    bool rescued = false;
    // Waits up to 20 seconds for the test to say it is over. On a timeout rescued is set, and the
    // gate is freed either way so no held search outlives the test.
    std::thread rescue([&] {
        std::unique_lock lock(rescueMutex);
        rescued = !testOver.wait_for(lock, std::chrono::seconds(20), [&] { return over; });
        gate->release();
    });
    auto held = std::make_unique<trackloom::TrackFindBox>(
        [gate] { return std::make_unique<GatedFileSystem>(gate); }, box.get());
    held->open(tree, box->objDir->geometry());
    // Two tracks are in; the third is held at Quarry.
    ASSERT_TRUE(waitFor([&] { return held->index->tracks().size() == 2; }));
    QTest::keyClick(held->txtFind, Qt::Key_Escape);
    // Reopening while the first search is still held must return without waiting for it.
    held->open(tree, box->objDir->geometry());
    QTest::keyClicks(held->txtFind, "u");
    EXPECT_TRUE(waitFor([&] { return held->lstFound->model()->rowCount() == 2; }));
    // Destroying the box while a search is held must not wait either; if it did, only the rescue
    // thread's timeout would let reset return.
    held.reset();
    {
        const std::lock_guard lock(rescueMutex);
        over = true;
    }
    testOver.notify_all();
    rescue.join();
    // Not rescued means nothing in the test waited for a held search.
    EXPECT_FALSE(rescued);
}

class ToolTipTest : public FindTest {
  protected:
    // Sends a tooltip help event to the item's centre, as a resting mouse does, and returns the
    // text shown or empty if none. Hiding first keeps an earlier tooltip from being read.
    QString toolTipOver(const QString& folder) const {
        const QList<QListWidgetItem*> found = box->objDir->findItems(folder, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1);
        if (found.isEmpty()) {
            return {};
        }
        QToolTip::hideText();
        EXPECT_TRUE(waitFor([] { return !QToolTip::isVisible(); }));
        const QPoint at = box->objDir->visualItemRect(found.first()).center();
        QHelpEvent hover(QEvent::ToolTip, at, box->objDir->viewport()->mapToGlobal(at));
        QApplication::sendEvent(box->objDir->viewport(), &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // The picture the tooltip's text shows, as the tooltip's own text document loads it.
    static QImage previewIn(const QString& toolTip) {
        // Takes the first img source and asks a QTextDocument for that resource, the same lookup
        // the tooltip's rich text makes.
        const QRegularExpressionMatch source =
            QRegularExpression("<img src=\"([^\"]+)\"").match(toolTip);
        if (!source.hasMatch()) {
            return {};
        }
        QTextDocument document;
        document.setHtml(toolTip);
        return document.resource(QTextDocument::ImageResource, QUrl(source.captured(1)))
            .value<QImage>();
    }
};

TEST_F(ToolTipTest, ATrackFolderTellsItsNameAuthorAndPicture) {
    // The folder name plus "a" with a .bmp extension, holding PNG bytes; the preview still loads
    // at 40×20.
    writeFile(tree + "/Harbour/Harboura.bmp", pngBytes());
    const QString tip = toolTipOver(tree + "/Harbour");
    EXPECT_TRUE(tip.contains("<b>Harbour Lights</b>")) << tip.left(200).toStdString();
    EXPECT_TRUE(tip.contains("by Mira Olsen"));
    const QImage preview = previewIn(tip);
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview.size(), QSize(40, 20));
}

TEST_F(ToolTipTest, WithoutOrWithABrokenPictureOnlyTheNameShowsAndNoneForOtherFolders) {
    const QString withoutPicture = toolTipOver(tree + "/Quarry");
    // With no picture file the tooltip has the name in bold and no img tag.
    EXPECT_TRUE(withoutPicture.contains("<b>Gravel Pit</b>"));
    EXPECT_FALSE(withoutPicture.contains("<img"));

    writeFile(tree + "/Quarry/Quarrya.bmp", "BM broken");
    const QString broken = toolTipOver(tree + "/Quarry");
    EXPECT_TRUE(broken.contains("<b>Gravel Pit</b>"));
    EXPECT_FALSE(broken.contains("<img"));
    // A picture that fails to load adds no img tag and shows no box; FakeDialogs would also fail
    // the test on any other kind of box.
    EXPECT_TRUE(dialogs.shownTexts.empty());

    // A folder without a description file gets no tooltip at all.
    EXPECT_TRUE(toolTipOver(tree + "/Empty").isEmpty());

    makeTrack("Anon", "FARCLIP 10\r\n");
    box->Refresh();
    // An unnamed track's tooltip is just its folder name in bold, with no author part.
    EXPECT_EQ(toolTipOver(tree + "/Anon"), QString("<b>Anon</b>"));
}

TEST_F(ToolTipTest, AFirstTexturePageThatCannotBeReadGivesWayToAnotherPictureOfTheTrack) {
    writeFile(tree + "/Quarry/Quarrya.bmp", "BM broken");
    writeFile(tree + "/Quarry/quarry_shot.png", pngBytes());
    // The broken first texture page is passed over and the other picture named after the track is
    // shown.
    const QImage preview = previewIn(toolTipOver(tree + "/Quarry"));
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview.size(), QSize(40, 20));
}

} // namespace
