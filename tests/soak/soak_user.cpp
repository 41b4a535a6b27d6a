// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_user.h"

#include "code_page.h"
#include "inf_writer.h"
#include "name_value.h"
#include "numeric_text.h"
#include "soak_fixture.h"
#include "text_case.h"

#include <QListWidget>
#include <functional>

namespace trackloom {

namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// Indexes into optFrames, used by showPage. sliderStep puts sliders 0 and 1 on the fog page and
// the rest on the light page.
constexpr int namePage = 0;
constexpr int lightPage = 1;
constexpr int fogPage = 2;
constexpr int attributesPage = 3;

// Every answer here that is taken can be written into a description file and read back
// unchanged, so a save followed by a read must give the same table. The rest are refused: "π"
// has no byte in the file's code page, a label with a blank or a semicolon and a value with a
// semicolon would read back as other entries.
const std::vector<QString> labelPool = {
    QStringLiteral("sky"),      QStringLiteral("SKY"),        QStringLiteral("Sky"),
    QStringLiteral("name"),     QStringLiteral("farclip"),    QStringLiteral("worldrgbper"),
    QStringLiteral("fogcolor"), QStringLiteral("vertfogend"), QStringLiteral("caf\u00e9"),
    QStringLiteral("fog2"),     QStringLiteral("my sky"),     QStringLiteral("  "),
    QStringLiteral("a;b"),      QStringLiteral("\u03c0"),     QStringLiteral("")};

// Value answers offered by menuStep and doubleClickStep. menuStep expects a value to be stored
// only when the answer is non-empty, fits the code page and has no semicolon.
const std::vector<QString> valuePool = {
    QStringLiteral("12"),        QStringLiteral("500"),
    QStringLiteral("two words"), QStringLiteral("'Quoted by Me'"),
    QStringLiteral("10 20 30"),  QStringLiteral("caf\u00e9"),
    QStringLiteral("99.5"),      QStringLiteral("-3"),
    QStringLiteral("20001"),     QStringLiteral("a;b"),
    QStringLiteral("\u03c0"),    QStringLiteral("")};

const std::vector<QString> freshFolderNames = {
    QStringLiteral("Bayside"), QStringLiteral("Cove"),      QStringLiteral("Old Port"),
    QStringLiteral(" Dunes"),  QStringLiteral("Caf\u00e9"), QStringLiteral("CAF\u00c9"),
    QStringLiteral("Track-2"), QStringLiteral("x"),         QStringLiteral("Harbour")};

// Names offered to the save, with a 300-character one last. expectSaveReport still decides refusal
// through the disk model's refusesName and not by membership in this list.
const std::vector<QString> refusedFolderNames = {QStringLiteral(""),
                                                 QStringLiteral("   "),
                                                 QStringLiteral("a/b"),
                                                 QStringLiteral("back\\slash"),
                                                 QStringLiteral("."),
                                                 QStringLiteral(".."),
                                                 QStringLiteral(".hidden"),
                                                 QStringLiteral("Dunes "),
                                                 QStringLiteral("Bay:side"),
                                                 QStringLiteral("con.track"),
                                                 QString(300, QLatin1Char('n'))};

const std::vector<QString> typedPieces = {
    QStringLiteral("a"),  QStringLiteral("Zo"),     QStringLiteral(" "),
    QStringLiteral("by"), QStringLiteral("'"),      QStringLiteral("x y"),
    QStringLiteral(";"),  QStringLiteral("\u00e9"), QStringLiteral("\u03c0")};

// Pieces that are often only the start of a number, such as "-" or "e3". After each edit the box
// must still hold text that can become numeric.
const std::vector<QString> numberPieces = {QStringLiteral("7"),  QStringLiteral("42"),
                                           QStringLiteral("-"),  QStringLiteral("."),
                                           QStringLiteral("e3"), QStringLiteral("0.5")};

// Entry names passed to the fixture's choose. "editValue" takes a value answer and the other three
// take a label answer.
const char* const menuEntries[] = {"editValue", "editName", "newLabel", "delLabel"};

// sliderStep indexes this with pick(8), so it must keep exactly eight keys.
const Qt::Key sliderKeys[] = {Qt::Key_Right,  Qt::Key_Left,     Qt::Key_Up,   Qt::Key_Down,
                              Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

std::string text(const QString& shown) {
    return shown.toStdString();
}

// A character outside the code page turns the whole text into a marker. An expected value built
// from it then never equals a stored one, so only the caller's showsStored check can pass.
std::string bytesOf(const QString& shown) {
    return encodeCodePage(shown).value_or("<not in the code page>");
}

// The value every reader takes: that of the first entry of this label in any letter case.
std::optional<std::string> valueRead(const TrackState& state, const std::string& label) {
    // Checking labelExists first means a missing label reads as no entry rather than as whatever
    // getValue gives.
    if (!state.labelExists(label)) {
        return std::nullopt;
    }
    return state.getValue(label);
}

// The edit stored `value`; or the control shows again what it showed when its run of edits
// began (`showsStored` says so of the value the table holds), which brings the table back to
// what it was then.
AssertionResult expectStored(
    const TrackState& state, const std::string& label, const std::string& value,
    const std::function<bool(const std::string&)>& showsStored = [](const std::string&) {
        return false;
    }) {
    // A missing entry is offered to showsStored as an empty string. For example, if a slider is
    // moved and moved back, the stored text need not match the number shown, only map back to it.
    const auto stored = valueRead(state, label);
    if (stored != value && !showsStored(stored.value_or(std::string()))) {
        return AssertionFailure() << label << " holds "
                                  << (stored ? "\"" + *stored + "\"" : std::string("no entry"))
                                  << ", the edit gave \"" << value << "\"";
    }
    return AssertionSuccess();
}

// Qt Test's typing knows only ASCII keys; any other character comes as the text of a key
// that has no code of its own, as an input method sends it.
void typeInto(QLineEdit* box, const QString& typed) {
    // ASCII characters go through keyClick; each other character is sent one at a time with
    // Key_unknown and its text.
    for (const QChar c : typed) {
        if (c.unicode() < 128) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Ctrl+A selects the whole text and Delete removes it, leaving the box empty even when it held a
// selection or the cursor was mid-text.
void eraseAll(QLineEdit* box) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
}

QString toggledCase(const QString& name, bool upper) {
    return upper ? name.toUpper() : name.toLower();
}

} // namespace

// Every random choice comes from random_, so the same seed replays the same sequence of picks.
// RunLog's rerun line relies on this.
SoakUser::SoakUser(SoakTest& test, std::uint32_t seed) : test_(test), random_(seed) {}

// Draws uniformly from 0 to count - 1 inclusive, so count must be at least 1.
int SoakUser::pick(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

// The pool must not be empty.
QString SoakUser::pickFrom(const std::vector<QString>& pool) {
    return pool[static_cast<std::size_t>(pick(static_cast<int>(pool.size())))];
}

void SoakUser::click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Clicks the page's option frame to bring that page forward before a step works on its controls.
void SoakUser::showPage(int index) {
    click(test_.controls().optFrames[static_cast<std::size_t>(index)]);
}

AssertionResult SoakUser::step(std::string& said) {
    // Weights out of 76: list edits and page edits most, quitting least.
    const int roll = pick(76);
    struct Band {
        int upTo;
        Kind kind;
    };
    static constexpr Band bands[] = {
        {10, Kind::Pick},   {18, Kind::NameTyping}, {26, Kind::Slider},      {32, Kind::NumberBox},
        {36, Kind::Colour}, {54, Kind::Menu},       {59, Kind::DoubleClick}, {69, Kind::Save},
        {73, Kind::Update}, {76, Kind::Restart}};
    // The last band ends at 76 and covers every roll, so this initial value is always replaced.
    Kind kind = Kind::Restart;
    for (const Band& band : bands) {
        if (roll < band.upTo) {
            kind = band.kind;
            break;
        }
    }
    // The test loop reads last_ through lastKind. `taken` counts the kind drawn, even when
    // menuStep or doubleClickStep falls back to updateStep.
    last_ = kind;
    ++taken[kind];
    switch (kind) {
    case Kind::Pick:
        return pickStep(said);
    case Kind::NameTyping:
        return nameTypingStep(said);
    case Kind::Slider:
        return sliderStep(said);
    case Kind::NumberBox:
        return numberBoxStep(said);
    case Kind::Colour:
        return colourStep(said);
    case Kind::Menu:
        return menuStep(said);
    case Kind::DoubleClick:
        return doubleClickStep(said);
    case Kind::Save:
        return saveStep(said);
    case Kind::Update:
        return updateStep(said);
    case Kind::Restart:
        return exitStep(said);
    }
    // Reached only for a Kind outside the listed cases; it keeps every path returning a result.
    return AssertionFailure() << "no such step";
}

// Queues one unsaved-edits answer and snapshots what the window holds before the action.
// expectAnswered compares against this snapshot. `told` is appended to the step's log line.
SoakUser::Question SoakUser::scriptQuestion() {
    const WindowControls& window = test_.controls();
    ScriptedDialogs& dialogs = test_.scriptedDialogs();
    static constexpr Dialogs::SaveAnswer choices[] = {
        Dialogs::SaveAnswer::Save, Dialogs::SaveAnswer::Discard, Dialogs::SaveAnswer::Cancel};
    static constexpr const char* named[] = {"Save", "Discard", "Cancel"};
    const int chosen = pick(3);
    const Dialogs::SaveAnswer answer = choices[chosen];
    // assign replaces any leftover answers, so the window can consume at most this one.
    dialogs.saveAnswers.assign(1, answer);
    return {answer,
            test_.trackLoaded(),
            dialogs.saveQuestions.size(),
            dialogs.messages.size(),
            window.fbMain->selectedItem,
            test_.selectedTrack(),
            window.txtFolder->text(),
            test_.trackState().infEntries,
            std::string(", answering ") + named[chosen] + " if asked"};
}

// The window took the answer exactly when the queue is now empty. Clearing the queue keeps a
// leftover answer from reaching a later step.
AssertionResult SoakUser::expectAnswered(const Question& question, Settled& settled) {
    const WindowControls& window = test_.controls();
    ScriptedDialogs& dialogs = test_.scriptedDialogs();
    const std::size_t asked = dialogs.saveQuestions.size() - question.questionsBefore;
    const bool answered = dialogs.saveAnswers.empty();
    dialogs.saveAnswers.clear();
    settled = Settled::NotAsked;
    // With no question asked, the queued answer must still be waiting.
    if (asked == 0) {
        return answered ? AssertionFailure() << "the answer was taken with no question asked"
                        : AssertionSuccess();
    }
    // At most one question may be asked, and only while a track was loaded.
    if (asked > 1 || !question.loadedBefore) {
        return AssertionFailure() << asked << " questions asked, with "
                                  << (question.loadedBefore ? "a" : "no") << " track loaded";
    }
    // Answers are counted only when a question was really asked.
    ++answers[question.answer];
    bool written = true;
    if (question.answer == Dialogs::SaveAnswer::Save) {
        if (const auto saved =
                expectSaveReport(question.oldName, question.typedName, question.selectedBefore,
                                 question.tableBefore, question.messagesBefore, written);
            !saved) {
            return saved;
        }
        // A refused name writes nothing, so it falls through to the Stays check: the track must
        // remain loaded with its edits.
        if (written) {
            settled = Settled::Saved;
            return AssertionSuccess();
        }
    } else if (question.answer == Dialogs::SaveAnswer::Discard) {
        settled = Settled::Discarded;
        return AssertionSuccess();
    } else if (dialogs.messages.size() != question.messagesBefore) {
        return AssertionFailure() << "a message after Cancel: "
                                  << text(dialogs.messages.back().text);
    }
    settled = Settled::Stays;
    if (!test_.trackLoaded() || window.fbMain->selectedItem != question.selectedBefore ||
        test_.trackState().infEntries != question.tableBefore) {
        return AssertionFailure() << "the edited track did not stay: the window edits "
                                  << text(window.fbMain->selectedItem);
    }
    return AssertionSuccess();
}

// The close method is drawn before scriptQuestion so the sequence of picks stays fixed for a given
// seed.
AssertionResult SoakUser::exitStep(std::string& said) {
    const bool byCloseBox = pick(2) == 0;
    const Question question = scriptQuestion();
    said = (byCloseBox ? "close box and start again" : "Exit and start again") + question.told;
    test_.pressExit(byCloseBox);
    Settled settled = Settled::NotAsked;
    if (const auto answered = expectAnswered(question, settled); !answered) {
        return answered;
    }
    // Only a refused Save or a Cancel keeps the window; it must then still be visible, and
    // startAgain is skipped.
    if (settled == Settled::Stays) {
        return test_.mainWindow().isVisible()
                   ? AssertionSuccess()
                   : AssertionFailure() << "the window closed with its edits kept";
    }
    return test_.startAgain();
}

// Either a key in the folder list (1 in 4, when a neighbouring row inside the copy exists) or a
// mouse pick among rows inside the copy.
AssertionResult SoakUser::pickStep(std::string& said) {
    const WindowControls& window = test_.controls();
    QListWidget* list = window.fbMain->objDir;
    const QString root = test_.tracksFolder();
    // Entries above the folder of tracks lead out of the copy; the user stays inside it.
    const auto inside = [&](int row) {
        if (row < 0 || row >= list->count()) {
            return false;
        }
        const QString folder = list->item(row)->text();
        return folder == root || folder.startsWith(root + QLatin1Char('/'));
    };
    const QString selectedBefore = window.fbMain->selectedItem;

    if (pick(4) == 0) {
        const int current = list->currentRow();
        std::vector<std::pair<Qt::Key, int>> keys;
        if (inside(current + 1)) {
            keys.emplace_back(Qt::Key_Down, current + 1);
        }
        if (inside(current - 1)) {
            keys.emplace_back(Qt::Key_Up, current - 1);
        }
        if (inside(current)) {
            keys.emplace_back(Qt::Key_Return, current);
        }
        if (!keys.empty()) {
            const auto [key, row] =
                keys[static_cast<std::size_t>(pick(static_cast<int>(keys.size())))];
            const QString folder = list->item(row)->text();
            const Question question = scriptQuestion();
            QTest::keyClick(list, key);
            Settled settled = Settled::NotAsked;
            if (const auto answered = expectAnswered(question, settled); !answered) {
                return answered;
            }
            // Return must open that folder in the browser but leave the edited track as it was. No
            // answer check follows beyond expectAnswered.
            if (key == Qt::Key_Return) {
                said = "Return in the folder list on " + text(folder);
                if (window.fbMain->Path() != folder ||
                    window.fbMain->selectedItem != selectedBefore) {
                    return AssertionFailure()
                           << "opening with Return shows " << text(window.fbMain->Path())
                           << " and selects " << text(window.fbMain->selectedItem);
                }
                return AssertionSuccess();
            }
            said = "arrow key in the folder list to " + text(folder) + question.told;
            return expectPicked(question, settled, folder);
        }
    }

    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        if (inside(row)) {
            rows.push_back(row);
        }
    }
    QListWidgetItem* item =
        list->item(rows[static_cast<std::size_t>(pick(static_cast<int>(rows.size())))]);
    const QString folder = item->text();
    // Scrolling first puts the item's rectangle inside the viewport, so the click lands on it.
    list->scrollToItem(item);
    const QPoint centre = list->visualItemRect(item).center();
    // One pick in three is a double click; it is checked by path and selection and then by a table
    // read.
    const bool open = pick(3) == 0;
    if (open) {
        // Its two presses may each ask about the edits; the script's default, Discard, answers.
        said = "double click in the folder list on " + text(folder);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        if (window.fbMain->Path() != folder) {
            return AssertionFailure() << "the double click shows " << text(window.fbMain->Path());
        }
        if (window.fbMain->selectedItem != folder) {
            return AssertionFailure() << "the pick selected " << text(window.fbMain->selectedItem);
        }
        return test_.loadedTableMatches();
    }
    const Question question = scriptQuestion();
    said = "click in the folder list on " + text(folder) + question.told;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    Settled settled = Settled::NotAsked;
    if (const auto answered = expectAnswered(question, settled); !answered) {
        return answered;
    }
    return expectPicked(question, settled, folder);
}

// Works out which folder the window must now edit. For example, editing root/Cove with "Harbour"
// typed in the Folder box, clicking Cove and answering Save renames Cove, so root/Harbour is
// expected. Stays keeps the earlier selection and skips the table read.
AssertionResult SoakUser::expectPicked(const Question& question, Settled settled,
                                       const QString& picked) {
    const WindowControls& window = test_.controls();
    QString expected = picked;
    if (settled == Settled::Stays) {
        expected = question.selectedBefore;
    } else if (settled == Settled::Saved && picked == question.selectedBefore) {
        // The save renamed the folder picked: the track is read under its new name.
        expected = test_.tracksFolder() + QLatin1Char('/') + question.typedName;
    }
    if (window.fbMain->selectedItem != expected) {
        return AssertionFailure() << "the pick selected " << text(window.fbMain->selectedItem)
                                  << ", not " << text(expected);
    }
    return settled == Settled::Stays ? AssertionSuccess() : test_.loadedTableMatches();
}

// The field edited is chosen only after the click, and a step that changes no text checks nothing.
AssertionResult SoakUser::nameTypingStep(std::string& said) {
    const WindowControls& window = test_.controls();
    showPage(namePage);
    QLineEdit* box = pick(2) == 0 ? window.txtName : window.txtAuthor;
    click(box);
    const QString before = box->text();
    switch (pick(4)) {
    case 0:
        said = "backspace in " + text(box->objectName());
        QTest::keyClick(box, Qt::Key_Backspace);
        break;
    case 1:
        said = "erasing " + text(box->objectName());
        eraseAll(box);
        break;
    default: {
        const QString typed = pickFrom(typedPieces);
        said = "typing \"" + text(typed) + "\" in " + text(box->objectName());
        typeInto(box, typed);
    }
    }
    if (!test_.trackLoaded() || box->text() == before) {
        return AssertionSuccess();
    }
    // Both parts are trimmed before the value is built. Name "Cove" with author "Me" gives "'Cove
    // by Me'"; with an empty author it gives "'Cove'".
    const std::string name = trimBlanks(bytesOf(window.txtName->text()));
    const std::string author = trimBlanks(bytesOf(window.txtAuthor->text()));
    const std::string value =
        author.empty() ? "'" + name + "'" : "'" + name + " by " + author + "'";
    // Also passes when the stored NAME splits back into exactly what the two boxes show.
    return expectStored(test_.trackState(), "NAME", value, [&window](const std::string& stored) {
        const NameAndAuthor shown = splitNameValue(stored);
        return decodeCodePage(shown.name) == window.txtName->text() &&
               decodeCodePage(shown.author) == window.txtAuthor->text();
    });
}

AssertionResult SoakUser::sliderStep(std::string& said) {
    const WindowControls& window = test_.controls();
    // A click at a random x along the slider, then 1 to 3 random keys from sliderKeys.
    const int index = pick(sliderControls.size());
    showPage(index < 2 ? fogPage : lightPage);
    QSlider* slider = window.editSld[static_cast<std::size_t>(index)];
    const int before = slider->value();
    said = "slider " + std::to_string(index) + ":";
    if (pick(3) == 0) {
        const int x = pick(slider->width());
        said += " click at " + std::to_string(x);
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, slider->height() / 2));
    }
    for (int presses = 1 + pick(3); presses > 0; --presses) {
        const Qt::Key key = sliderKeys[pick(8)];
        said += " key " + std::to_string(key);
        QTest::keyClick(slider, key);
    }
    if (!test_.trackLoaded() || slider->value() == before) {
        return AssertionSuccess();
    }
    // The label is written in upper case, but valueRead finds it in any letter case. A stored text
    // that maps onto the slider's current position also passes.
    return expectStored(test_.trackState(),
                        toUpperAscii(sliderControls[static_cast<std::size_t>(index)].field.tag),
                        std::to_string(slider->value()), [slider](const std::string& stored) {
                            return sliderValueFor(stored, {"", slider->minimum(),
                                                           slider->maximum()}) == slider->value();
                        });
}

AssertionResult SoakUser::numberBoxStep(std::string& said) {
    const WindowControls& window = test_.controls();
    showPage(fogPage);
    const int index = pick(numberBoxControls.size());
    QLineEdit* box = window.editNumeric[static_cast<std::size_t>(index)];
    click(box);
    const QString before = box->text();
    switch (pick(4)) {
    case 0:
        said = "backspace in " + text(box->objectName());
        QTest::keyClick(box, Qt::Key_Backspace);
        break;
    case 1:
        said = "erasing " + text(box->objectName());
        eraseAll(box);
        break;
    default: {
        const QString typed = pickFrom(numberPieces);
        said = "typing \"" + text(typed) + "\" in " + text(box->objectName());
        typeInto(box, typed);
    }
    }
    // The box holds a number or the start of one, and the table what the box shows.
    const std::string typed = bytesOf(box->text());
    if (!canBecomeNumeric(typed)) {
        return AssertionFailure() << "the number box holds \"" << typed << "\"";
    }
    if (!test_.trackLoaded() || box->text() == before) {
        return AssertionSuccess();
    }
    // The box's bytes must be stored, or a stored value the box would show the same way. A
    // non-numeric stored value shows as an empty box.
    return expectStored(
        test_.trackState(), toUpperAscii(numberBoxControls[static_cast<std::size_t>(index)].tag),
        typed, [box](const std::string& stored) {
            return (isNumeric(stored) ? decodeCodePage(stored) : QString()) == box->text();
        });
}

AssertionResult SoakUser::colourStep(std::string& said) {
    const WindowControls& window = test_.controls();
    ScriptedDialogs& dialogs = test_.scriptedDialogs();
    showPage(fogPage);
    std::optional<QColor> answer;
    // One time in four the dialog is cancelled; otherwise it returns a random opaque colour.
    if (pick(4) != 0) {
        answer = QColor(pick(256), pick(256), pick(256));
    }
    said = answer ? "colour " + text(answer->name()) : std::string("colour dialog cancelled");
    dialogs.colourAnswers = {answer};
    const int opened = dialogs.colourDialogs;
    click(window.Command1);
    dialogs.colourAnswers.clear();
    if (!test_.trackLoaded()) {
        return dialogs.colourDialogs == opened
                   ? AssertionSuccess()
                   : AssertionFailure() << "the colour dialog opened with no track loaded";
    }
    // With a track loaded, exactly one colour dialog must have opened.
    if (dialogs.colourDialogs != opened + 1) {
        return AssertionFailure() << "the Select... button opened no colour dialog";
    }
    if (!answer) {
        return AssertionSuccess();
    }
    // The colour is stored as three decimal components separated by blanks: QColor(255, 0, 16)
    // gives "255 0 16".
    return expectStored(test_.trackState(), "FOGCOLOR",
                        std::to_string(answer->red()) + " " + std::to_string(answer->green()) +
                            " " + std::to_string(answer->blue()));
}

// Queues one prompt answer; an empty optional stands for Cancel.
std::string SoakUser::answerWith(std::optional<QString> answer) {
    test_.scriptedDialogs().promptAnswers = {answer};
    return answer ? "answer \"" + text(*answer) + "\"" : std::string("cancel");
}

// One in six cancels, one in six answers the row's own label in a toggled case, and the rest
// answer from labelPool. `row` must be a valid row.
std::optional<QString> SoakUser::labelAnswer(int row) {
    switch (pick(6)) {
    case 0:
        return std::nullopt;
    case 1: {
        // The row's own label, in some letter case: the label exists already.
        const QString label =
            decodeCodePage(test_.trackState().infEntries[static_cast<std::size_t>(row)].label);
        return toggledCase(label, pick(2) == 0);
    }
    default:
        return pickFrom(labelPool);
    }
}

// One in six cancels, one in six accepts the default as it stands, and the rest answer from
// valuePool. Row -1, a new row below the list, defaults to an empty value.
std::optional<QString> SoakUser::valueAnswer(int row) {
    switch (pick(6)) {
    case 0:
        return std::nullopt;
    case 1:
        // The default answer accepted as it stands.
        return row < 0 ? QString()
                       : decodeCodePage(
                             test_.trackState().infEntries[static_cast<std::size_t>(row)].value);
    default:
        return pickFrom(valuePool);
    }
}

AssertionResult SoakUser::menuStep(std::string& said) {
    const int rows = test_.rowCount();
    // With no row to open a menu on, the step runs an Update instead.
    if (!test_.trackLoaded() || rows == 0) {
        return updateStep(said);
    }
    showPage(attributesPage);
    const int row = pick(rows);
    const char* entry = menuEntries[pick(4)];
    // The label is copied before the menu runs, because the entry may rename or delete that row.
    const std::string label(test_.trackState().infEntries[static_cast<std::size_t>(row)].label);
    const std::optional<QString> answer =
        std::string_view(entry) == "editValue" ? valueAnswer(row) : labelAnswer(row);
    said = std::string(entry) + " on row " + std::to_string(row) + " (" + label + "), " +
           answerWith(answer);
    AssertionResult chosen = test_.choose(row, entry);
    test_.scriptedDialogs().promptAnswers.clear();
    if (!chosen) {
        return chosen;
    }
    // Only an edit of a value with a storable answer has a predicted result here. Label edits, new
    // labels and deletions are left to the checks run after every step.
    const bool storable =
        answer && !answer->isEmpty() && fitsCodePage(*answer) && !answer->contains(u';');
    if (std::string_view(entry) == "editValue" && storable) {
        return expectStored(test_.trackState(), toUpperAscii(label), bytesOf(*answer));
    }
    return AssertionSuccess();
}

AssertionResult SoakUser::doubleClickStep(std::string& said) {
    if (!test_.trackLoaded()) {
        return updateStep(said);
    }
    showPage(attributesPage);
    const int rows = test_.rowCount();
    // Half the time a random row is double-clicked; otherwise the click goes below the rows when
    // there is room.
    if (rows > 0 && pick(2) == 0) {
        const int row = pick(rows);
        said = "double click on row " + std::to_string(row) + ", " + answerWith(valueAnswer(row));
        test_.doubleClick(test_.rowPoint(row));
    } else if (test_.roomBelowRows()) {
        said = "double click below the rows, " + answerWith(valueAnswer(-1));
        test_.doubleClick(test_.belowRows());
    } else {
        said = "no room below the rows";
    }
    // Clears any prompt answer the double click did not use.
    test_.scriptedDialogs().promptAnswers.clear();
    return AssertionSuccess();
}

QString SoakUser::newFolderName(const QString& oldName) {
    // Three in eight keep the name, one in eight toggles its case, and one in eight takes another
    // track's name in a toggled case. One in eight draws a refused name, and two in eight draw a
    // fresh one.
    switch (pick(8)) {
    case 0:
    case 1:
    case 2:
        return oldName;
    case 3:
        return toggledCase(oldName, pick(2) == 0);
    case 4: {
        QStringList others = test_.disk().trackFolders();
        // removeAll matches exactly, so only the track's own spelling is dropped.
        others.removeAll(oldName);
        if (!others.isEmpty()) {
            return toggledCase(others[pick(static_cast<int>(others.size()))], pick(2) == 0);
        }
        return oldName;
    }
    case 5:
        return pickFrom(refusedFolderNames);
    default:
        return pickFrom(freshFolderNames);
    }
}

AssertionResult SoakUser::expectSaveReport(const QString& oldName, const QString& newName,
                                           const QString& selectedBefore, const EntryTable& table,
                                           std::size_t messagesBefore, bool& wrote) {
    wrote = false;
    const WindowControls& window = test_.controls();
    ScriptedDialogs& dialogs = test_.scriptedDialogs();
    // Every save, refused or written, must show exactly one message.
    if (dialogs.messages.size() != messagesBefore + 1) {
        return AssertionFailure() << dialogs.messages.size() - messagesBefore
                                  << " messages after the save, not one";
    }
    const ScriptedDialogs::Message& message = dialogs.messages.back();
    // On a refusal the message must carry the Exclamation icon, the Folder box must keep the typed
    // name, and the edited track must not change. `wrote` stays false.
    if (test_.disk().refusesName(oldName, newName)) {
        ++refusals;
        if (message.icon != Dialogs::Icon::Exclamation || window.txtFolder->text() != newName ||
            window.fbMain->selectedItem != selectedBefore) {
            return AssertionFailure()
                   << "the refused name gave the message \"" << text(message.text)
                   << "\" and left the Folder box " << text(window.txtFolder->text());
        }
        return AssertionSuccess();
    }
    // The model takes the bytes formatInf makes from the table. The table is then remembered so a
    // later read of those bytes must give it back.
    const QByteArray written = QByteArray::fromStdString(formatInf(table));
    const DiskModel::Saved saved = test_.disk().save(oldName, newName, written);
    test_.rememberSavedTable(written, table);
    ++savesWritten;
    // The report's lines are joined with '\r'. For example, with old "Cove", new "Harbour" and a
    // description file F, it reads "Saved <root>/F\rRenamed folder Cove to Harbour\rRenamed files
    // under Harbour". Any case-only change counts as a rename.
    QString report =
        QStringLiteral("Saved ") + test_.tracksFolder() + QLatin1Char('/') + saved.file;
    if (newName != oldName) {
        ++renames;
        report += QStringLiteral("\rRenamed folder %1 to %2\rRenamed files under %2")
                      .arg(oldName, newName);
    }
    for (const QString& failure : saved.failures) {
        report += QLatin1Char('\r') + failure;
    }
    // A file left under its old name no longer belongs to the track: that save is a failure.
    const Dialogs::Icon icon =
        saved.failures.isEmpty() ? Dialogs::Icon::Information : Dialogs::Icon::Critical;
    if (message.icon != icon || message.text != report) {
        return AssertionFailure() << "the report is \"" << text(message.text) << "\", expected \""
                                  << text(report) << "\"";
    }
    // The Critical report of a partial save is expected, so windowIsConsistent must not judge it
    // again.
    test_.acceptMessagesSoFar();
    wrote = true;
    return AssertionSuccess();
}

AssertionResult SoakUser::saveStep(std::string& said) {
    const WindowControls& window = test_.controls();
    ScriptedDialogs& dialogs = test_.scriptedDialogs();
    const bool loaded = test_.trackLoaded();
    const QString oldName = test_.selectedTrack();
    // The new name is drawn even with no track loaded, so the sequence of picks does not depend on
    // the window.
    const QString newName = newFolderName(oldName);
    said = "Save and Rename of " + text(oldName) + " as \"" + text(newName.left(40)) + "\"";
    showPage(namePage);
    if (loaded) {
        click(window.txtFolder);
        eraseAll(window.txtFolder);
        typeInto(window.txtFolder, newName);
        // The box must take the name as typed, including the 300-character name and characters
        // outside the code page.
        if (window.txtFolder->text() != newName) {
            return AssertionFailure()
                   << "typing gave the Folder box " << text(window.txtFolder->text());
        }
    }
    const std::size_t messagesBefore = dialogs.messages.size();
    const QString selectedBefore = window.fbMain->selectedItem;
    click(window.cmdSave);
    // With no track loaded, clicking Save must show no message.
    if (!loaded) {
        return dialogs.messages.size() == messagesBefore
                   ? AssertionSuccess()
                   : AssertionFailure() << "a save ran with no track loaded";
    }
    bool written = false;
    if (const auto saved = expectSaveReport(oldName, newName, selectedBefore,
                                            test_.trackState().infEntries, messagesBefore, written);
        !saved || !written) {
        return saved;
    }
    const QString trackFolder = test_.tracksFolder() + QLatin1Char('/') + newName;
    // After a written save the browser must show and edit root/newName, and the Folder box must
    // hold newName.
    if (window.fbMain->selectedItem != trackFolder || window.fbMain->Path() != trackFolder ||
        window.txtFolder->text() != newName) {
        return AssertionFailure() << "after the save the browser shows "
                                  << text(window.fbMain->Path()) << ", edits "
                                  << text(window.fbMain->selectedItem) << ", the Folder box holds "
                                  << text(window.txtFolder->text());
    }
    return test_.pagesShowTheTable();
}

AssertionResult SoakUser::updateStep(std::string& said) {
    const WindowControls& window = test_.controls();
    said = "Update from Attributes";
    // The Folder box text is captured first, because a fill that is not a read must keep what was
    // typed there.
    const QString typedFolder = window.txtFolder->text();
    click(window.cmdUpdate);
    return test_.pagesShowTheTable(typedFolder);
}

} // namespace trackloom
