// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace trackloom {

// Records every box the window shows and answers from a script given by the test.
class ScriptedDialogs : public Dialogs {
  public:
    struct Message {
        QString text;
        Icon icon;
    };
    struct Prompt {
        QString text;
        QString defaultAnswer;
    };

    std::vector<Message> messages;
    // Runs while a message box is open, before it is closed.
    std::function<void(const Message&)> whileMessageShown;
    std::deque<std::optional<QColor>> colourAnswers;
    std::vector<Prompt> prompts;
    // Nothing stands for Cancel; once the script runs out, every prompt is cancelled.
    std::deque<std::optional<QString>> promptAnswers;
    int colourDialogs = 0;
    // The colour each colour dialog opened on.
    std::vector<QColor> colourDialogInitials;
    std::vector<QString> saveQuestions;
    // Once the script runs out, every question is answered with Discard, which goes on as a
    // window without the question would.
    std::deque<SaveAnswer> saveAnswers;
    std::vector<QString> yesNoQuestions;
    // The answer Return would have given to each.
    std::vector<DefaultAnswer> yesNoDefaults;
    // Once the script runs out, every yes-or-no question is answered No.
    std::deque<bool> yesNoAnswers;
    struct ChangeQuestion {
        QString text;
        bool offerOverwrite;
    };
    std::vector<ChangeQuestion> changeQuestions;
    // Once the script runs out, every question about a change on disk is cancelled.
    std::deque<ChangeAnswer> changeAnswers;

    void message(QWidget* /*parent*/, const QString& text, Icon icon) override {
        messages.push_back({text, icon});
        if (whileMessageShown) {
            whileMessageShown(messages.back());
        }
    }
    bool retryCancel(QWidget* /*parent*/, const QString& text) override {
        messages.push_back({text, Icon::Critical});
        return false;
    }
    std::optional<QString> prompt(QWidget* /*parent*/, const QString& text,
                                  const QString& defaultAnswer) override {
        prompts.push_back({text, defaultAnswer});
        if (promptAnswers.empty()) {
            return std::nullopt;
        }
        std::optional<QString> answer;
        answer.swap(promptAnswers.front());
        promptAnswers.pop_front();
        return answer;
    }
    SaveAnswer askToSave(QWidget* /*parent*/, const QString& text) override {
        saveQuestions.push_back(text);
        if (saveAnswers.empty()) {
            return SaveAnswer::Discard;
        }
        const SaveAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    ChangeAnswer askAboutChange(QWidget* /*parent*/, const QString& text,
                                bool offerOverwrite) override {
        changeQuestions.push_back({text, offerOverwrite});
        if (changeAnswers.empty()) {
            return ChangeAnswer::Cancel;
        }
        const ChangeAnswer answer = changeAnswers.front();
        changeAnswers.pop_front();
        return answer;
    }
    bool askYesNo(QWidget* /*parent*/, const QString& text, DefaultAnswer defaultAnswer) override {
        yesNoQuestions.push_back(text);
        yesNoDefaults.push_back(defaultAnswer);
        if (yesNoAnswers.empty()) {
            return false;
        }
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    std::optional<QColor> chooseColor(QWidget* /*parent*/, const QColor& initial) override {
        ++colourDialogs;
        colourDialogInitials.push_back(initial);
        if (colourAnswers.empty()) {
            return std::nullopt;
        }
        auto answer = colourAnswers.front();
        colourAnswers.pop_front();
        return answer;
    }
};

} // namespace trackloom
