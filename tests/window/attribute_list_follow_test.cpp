// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_page_fixture.h"

#include <QApplication>
#include <random>

namespace trackloom {
namespace {

using AttributeFollowTest = AttributePageTest;

// Repeated labels and labels that differ only in case, the files on which rows keyed by label
// could drift away from the table.
const QByteArray tangledTrack = "NAME 'Toy'\r\nname 'Other'\r\nNAME 'Third by Ann'\r\n"
                                "farclip 500\r\nFARCLIP 600\r\nWorldRGBPer 40\r\n"
                                "VERTFOGSTART 3\r\nFOG 1\r\nFOG 2\r\n";

// The prompt answers mix the case spellings of labels in the track, an unknown label, a number,
// blank and empty text, and non-ASCII text; nullopt stands for Cancel.
const std::vector<std::optional<QString>> answerPool = {
    QStringLiteral("name"),    QStringLiteral("NAME"),
    QStringLiteral("Name"),    QStringLiteral("farclip"),
    QStringLiteral("FARCLIP"), QStringLiteral("fog"),
    QStringLiteral("Fog"),     QStringLiteral("worldrgbper"),
    QStringLiteral("sky"),     QStringLiteral("Sky"),
    QStringLiteral("12"),      QStringLiteral("  "),
    QStringLiteral(""),        std::nullopt,
    QStringLiteral("\u03c0"),  QStringLiteral("caf\u00e9")};

// Context-menu entries named by object name; each is handed to choose() together with a row.
const char* const menuEntries[] = {"editValue", "editName", "newLabel", "delLabel"};

// Drives a seeded series of random user actions on the Attributes page, so one seed always replays
// the same series of steps.
class RandomRun {
  public:
    RandomRun(AttributePageTest& test, const WindowControls& window, ScriptedDialogs& dialogs,
              std::uint32_t seed)
        : test_(test), window_(window), dialogs_(dialogs), random_(seed) {}

    // One user action, described for the failure message.
    std::string step() {
        // Both 0 and 1 lead to the menu, so menu steps come up 2 times in 7 and each other kind 1
        // time in 7.
        switch (pick(7)) {
        case 0:
        case 1:
            return menuStep();
        case 2:
            return doubleClickStep();
        case 3:
            return sliderStep();
        case 4:
            return typingStep();
        case 5:
            return numberStep();
        default:
            return updateStep();
        }
    }

  private:
    // Returns a value from 0 to count - 1 inclusive; count has to be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    int rows() const { return window_.attributeRows->rowCount(); }

    // Replaces any answers left over with exactly one, so the next prompt gets this answer and
    // only this one.
    std::string answer() {
        const auto& chosen =
            answerPool[static_cast<std::size_t>(pick(static_cast<int>(answerPool.size())))];
        dialogs_.promptAnswers = {chosen};
        return chosen ? "answer \"" + chosen->toStdString() + "\"" : std::string("cancel");
    }

    std::string menuStep() {
        // With no rows there is no row to open a menu on, so the step becomes an Update.
        if (rows() == 0) {
            return updateStep();
        }
        const int row = pick(rows());
        const char* entry = menuEntries[pick(4)];
        // The answer is scripted before choose(), because the chosen entry may raise a prompt
        // straight away.
        const std::string said = answer();
        const bool chosen = test_.choose(row, entry);
        EXPECT_TRUE(chosen);
        return std::string(entry) + " on row " + std::to_string(row) + ", " + said;
    }

    std::string doubleClickStep() {
        const std::string said = answer();
        // Half of the double clicks land on an existing row and the rest land on the empty area
        // below the rows; when no such area is visible, the step does nothing.
        if (rows() > 0 && pick(2) == 0) {
            const int row = pick(rows());
            test_.doubleClick(test_.rowPoint(row));
            return "double click on row " + std::to_string(row) + ", " + said;
        }
        if (!test_.roomBelowRows()) {
            return "no room below the rows";
        }
        test_.doubleClick(test_.belowRows());
        return "double click below the rows, " + said;
    }

    std::string sliderStep() {
        // The index is used as a position in editSld, so the number of sliders has to match the
        // size of that array.
        const int index = pick(sliderControls.size());
        QSlider* slider = window_.editSld[static_cast<std::size_t>(index)];
        const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_PageDown,
                                Qt::Key_End};
        const Qt::Key key = keys[pick(5)];
        QTest::keyClick(slider, key);
        // The key is reported by its integer enum value.
        return "key " + std::to_string(key) + " on slider " + std::to_string(index);
    }

    std::string typingStep() {
        QLineEdit* box = pick(2) == 0 ? window_.txtName : window_.txtAuthor;
        box->setFocus();
        // One typing step in three presses Backspace; the others type a lowercase letter from a to
        // z.
        if (pick(3) == 0) {
            QTest::keyClick(box, Qt::Key_Backspace);
            return "backspace in " + box->objectName().toStdString();
        }
        const QString letter(QChar(u'a' + pick(26)));
        QTest::keyClicks(box, letter);
        return "typing " + letter.toStdString() + " in " + box->objectName().toStdString();
    }

    std::string numberStep() {
        QLineEdit* box = window_.editNumeric[static_cast<std::size_t>(pick(2))];
        box->setFocus();
        // A single digit from 0 to 9 is typed into one of the two numeric boxes.
        const QString digit(QChar(u'0' + pick(10)));
        QTest::keyClicks(box, digit);
        return "typing " + digit.toStdString() + " in " + box->objectName().toStdString();
    }

    std::string updateStep() {
        QTest::mouseClick(window_.cmdUpdate, Qt::LeftButton);
        return "Update from Attributes";
    }

    AttributePageTest& test_;
    const WindowControls& window_;
    ScriptedDialogs& dialogs_;
    std::mt19937 random_;
};

// TRACKLOOM_TEST_SEED fixes the seed; toUInt() gives 0 for text that is not a number, so such a
// value runs with seed 0.
std::uint32_t runSeed() {
    const QByteArray given = qgetenv("TRACKLOOM_TEST_SEED");
    if (!given.isEmpty()) {
        return given.toUInt();
    }
    return std::random_device{}();
}

TEST_F(AttributeFollowTest, RowsEqualTheTableThroughARandomRunOfEdits) {
    const std::uint32_t seed = runSeed();
    // The trace shows the seed on every failure, so the same run can be repeated.
    SCOPED_TRACE("seed " + std::to_string(seed) +
                 " (rerun with TRACKLOOM_TEST_SEED=" + std::to_string(seed) + ")");
    showTrack(tangledTrack);
    ASSERT_TRUE(rowsEqualTable());
    // Copy of the entries, used at the end to prove that the run changed the table.
    const auto entriesBefore = state.infEntries;

    RandomRun run(*this, ui, dialogs, seed);
    for (int i = 0; i < 400; ++i) {
        const std::string step = run.step();
        // Any menu a step left open is closed before the rows are compared with the table.
        closeMenu();
        ASSERT_TRUE(rowsEqualTable()) << "after step " << i << ": " << step;
    }
    // The run did reach the prompts and the table.
    EXPECT_FALSE(dialogs.prompts.empty());
    // Fails if every step left the table unchanged, for example if every prompt was cancelled.
    EXPECT_NE(state.infEntries, entriesBefore);
}

// The Light page's sliders write into the table on every move; on a long list each move must
// touch the one row it changed, not the whole list.
TEST_F(AttributeFollowTest, SliderMoveUpdatesOneRow) {
    // WORLDRGBPER is row 0, with 1000 other rows after it, so resetting the list would be costly
    // and easy to detect.
    QByteArray lines = "WORLDRGBPER 40\r\n";
    for (int i = 0; i < 1000; ++i) {
        lines += "LABEL" + QByteArray::number(i) + " " + QByteArray::number(i) + "\r\n";
    }
    showTrack(lines);
    QStringList heard;
    QAbstractItemModel* model = ui.attributeRows;
    // Every change signal is recorded; a reset or a layout change counts as touching the whole
    // list.
    QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                     [&heard](const QModelIndex& from, const QModelIndex& to) {
                         heard << QStringLiteral("changed %1,%2-%3,%4")
                                      .arg(from.row())
                                      .arg(from.column())
                                      .arg(to.row())
                                      .arg(to.column());
                     });
    QObject::connect(model, &QAbstractItemModel::modelReset, model,
                     [&heard] { heard << QStringLiteral("whole list"); });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, model,
                     [&heard] { heard << QStringLiteral("whole list"); });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                     [&heard] { heard << QStringLiteral("inserted"); });

    // Page 1 is the Light page, which holds the World slider.
    window->selFrame(1);
    QSlider* world = ui.editSld[2];
    world->setFocus();
    QTest::keyClick(world, Qt::Key_Right);

    // The table's value is looked up here with the label in lower case.
    EXPECT_EQ(value("worldrgbper"), "41");
    // Only one signal is expected: a change to row 0, column 1, the value cell of WORLDRGBPER,
    // with no reset and no inserted rows.
    EXPECT_EQ(heard, QStringList({"changed 0,1-0,1"}));
}

} // namespace
} // namespace trackloom
