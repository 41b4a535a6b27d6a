// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs.h"

#include <QString>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Answers the browser's Retry/Cancel boxes from a script and records what they said. The browser
// shows no other kind of box, so any other call fails the test.
class FakeDialogs : public trackloom::Dialogs {
  public:
    // Answers in order, true for Retry; once they run out every box is cancelled.
    std::deque<bool> answers;
    // Runs while a box is open, before it is answered (the user fixing the cause, say).
    std::function<void()> whileShown;
    std::vector<QString> shownTexts;
    std::vector<QWidget*> shownParents;

    bool retryCancel(QWidget* parent, const QString& text) override {
        shownTexts.push_back(text);
        shownParents.push_back(parent);
        if (whileShown) {
            whileShown();
        }
        if (answers.empty()) {
            return false;
        }
        const bool retry = answers.front();
        answers.pop_front();
        return retry;
    }

    void message(QWidget*, const QString& text, Icon) override {
        ADD_FAILURE() << "unexpected message box: " << text.toStdString();
    }
    std::optional<QString> prompt(QWidget*, const QString& text, const QString&) override {
        ADD_FAILURE() << "unexpected prompt: " << text.toStdString();
        return std::nullopt;
    }
    SaveAnswer askToSave(QWidget*, const QString& text) override {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return SaveAnswer::Cancel;
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
};
