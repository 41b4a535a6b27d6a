// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs.h"
#include "entry_table.h"

#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

class QAbstractButton;
class QWidget;

namespace trackloom {

class SoakTest;

// A user who takes one random step at a time on the real window: picks tracks in the browser,
// edits the pages with mouse and keyboard, edits the Attributes list through its menu, saves
// with and without a new folder name, updates the pages, and quits and starts again; asked
// whether to save unsaved edits, it answers Save, Discard or Cancel at random. Each step
// checks what it alone promises (a save's outcome and report, a pick's track, an edit reaching
// the table); the run checks the rest after every step.
class SoakUser {
  public:
    enum class Kind {
        Pick,
        NameTyping,
        Slider,
        NumberBox,
        Colour,
        Menu,
        DoubleClick,
        Save,
        Update,
        Restart
    };

    SoakUser(SoakTest& test, std::uint32_t seed);

    // Takes one step; `said` describes it for a failure message.
    ::testing::AssertionResult step(std::string& said);
    // The kind of the step taken last.
    Kind lastKind() const { return last_; }

    // How often each kind of step ran, and how the saves ended.
    std::map<Kind, int> taken;
    int savesWritten = 0;
    int renames = 0;
    int refusals = 0;
    // How the questions about unsaved edits were answered.
    std::map<Dialogs::SaveAnswer, int> answers;

  private:
    // The answer scripted for the question a step may raise, and what the window was before it.
    struct Question {
        Dialogs::SaveAnswer answer;
        bool loadedBefore;
        std::size_t questionsBefore;
        std::size_t messagesBefore;
        QString selectedBefore;
        QString oldName;
        QString typedName;
        EntryTable tableBefore;
        std::string told;
    };
    // What came of the step's question: none asked, the window went on (after a save or
    // not), or it stays on the loaded track with its edits.
    enum class Settled { NotAsked, Discarded, Saved, Stays };

    Question scriptQuestion();
    ::testing::AssertionResult expectAnswered(const Question& question, Settled& settled);
    ::testing::AssertionResult expectSaveReport(const QString& oldName, const QString& newName,
                                                const QString& selectedBefore,
                                                const EntryTable& table, std::size_t messagesBefore,
                                                bool& wrote);
    ::testing::AssertionResult exitStep(std::string& said);
    ::testing::AssertionResult expectPicked(const Question& question, Settled settled,
                                            const QString& picked);

    int pick(int count);
    QString pickFrom(const std::vector<QString>& pool);

    void showPage(int index);
    void click(QWidget* widget);

    ::testing::AssertionResult pickStep(std::string& said);
    ::testing::AssertionResult nameTypingStep(std::string& said);
    ::testing::AssertionResult sliderStep(std::string& said);
    ::testing::AssertionResult numberBoxStep(std::string& said);
    ::testing::AssertionResult colourStep(std::string& said);
    ::testing::AssertionResult menuStep(std::string& said);
    ::testing::AssertionResult doubleClickStep(std::string& said);
    ::testing::AssertionResult saveStep(std::string& said);
    ::testing::AssertionResult updateStep(std::string& said);

    // Scripts the next prompt's answer; nothing stands for Cancel.
    std::string answerWith(std::optional<QString> answer);
    std::optional<QString> labelAnswer(int row);
    std::optional<QString> valueAnswer(int row);
    QString newFolderName(const QString& oldName);

    SoakTest& test_;
    std::mt19937 random_;
    Kind last_ = Kind::Pick;
};

} // namespace trackloom
