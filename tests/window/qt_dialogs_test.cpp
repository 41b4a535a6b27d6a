// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <gtest/gtest.h>

namespace trackloom {
namespace {

// Answers the next modal dialog of type T from inside its own event loop. Gives up after a
// bounded wait, closing whatever modal widget is open, so a missing dialog fails the test
// instead of hanging it.
template <typename T> class ModalAnswer {
  public:
    // The timer starts at construction, before the dialog call blocks. It then fires inside the
    // dialog's own modal event loop, which lets poll find and answer the dialog while the call
    // under test is still waiting.
    explicit ModalAnswer(std::function<void(T&)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(10);
    }
    // The test reads this after the dialog call returns to confirm that a dialog of the expected
    // type was really shown and answered.
    bool answered() const { return answered_; }

  private:
    // Runs every 10 ms. After 500 misses, about five seconds, it stops and closes any open modal
    // widget so the blocking call returns and the test fails on answered() instead of hanging. A
    // modal of another type is left open until then.
    void poll() {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // The timer stops and the flag is set before the answer runs. The answer may then
            // click or send keys, and an ASSERT inside it may return early, without a second poll
            // answering again or the flag being lost.
            timer_.stop();
            answered_ = true;
            answer_(*dialog);
        } else if (++polls_ > 500) {
            timer_.stop();
            if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
        }
    }

    std::function<void(T&)> answer_;
    QTimer timer_;
    int polls_ = 0;
    bool answered_ = false;
};

TEST(QtDialogs, MessageBoxIsTitledAndCarriesItsIconAndOkOnly) {
    QtDialogs dialogs;
    // Each Dialogs icon maps to one QMessageBox icon; Exclamation is shown as Warning.
    const std::pair<Dialogs::Icon, QMessageBox::Icon> icons[] = {
        {Dialogs::Icon::Information, QMessageBox::Information},
        {Dialogs::Icon::Exclamation, QMessageBox::Warning},
        {Dialogs::Icon::Critical, QMessageBox::Critical},
    };
    for (const auto& [icon, shown] : icons) {
        // The init-capture copies the loop's binding into the lambda, which outlives this
        // statement only as long as answer does.
        ModalAnswer<QMessageBox> answer([shown = shown](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Trackloom"));
            EXPECT_EQ(box.icon(), shown);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(box.text(), QStringLiteral("line one\r\nline two"));
            box.button(QMessageBox::Ok)->click();
        });
        // The CRLF in the text must reach the box unchanged.
        dialogs.message(nullptr, QStringLiteral("line one\r\nline two"), icon);
        EXPECT_TRUE(answer.answered());
    }
}

TEST(QtDialogs, RetryCancelBoxTellsWhichButtonWasPressed) {
    QtDialogs dialogs;
    for (const auto button : {QMessageBox::Retry, QMessageBox::Cancel}) {
        ModalAnswer<QMessageBox> answer([button = button](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Trackloom"));
            EXPECT_EQ(box.icon(), QMessageBox::Critical);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Retry | QMessageBox::Cancel);
            box.button(button)->click();
        });
        // retryCancel returns true only when Retry was pressed.
        EXPECT_EQ(dialogs.retryCancel(nullptr, QStringLiteral("Cannot find the folder 'x'")),
                  button == QMessageBox::Retry);
        EXPECT_TRUE(answer.answered());
    }
}

TEST(QtDialogs, PromptOffersTheDefaultAndTellsOkFromCancel) {
    QtDialogs dialogs;
    ModalAnswer<QInputDialog> typed([](QInputDialog& input) {
        EXPECT_EQ(input.windowTitle(), QStringLiteral("Trackloom"));
        EXPECT_EQ(input.labelText(), QStringLiteral("New value for FARCLIP?"));
        // The default value is offered as the field's starting text; the prompt returns whatever
        // the field holds when OK is pressed.
        EXPECT_EQ(input.textValue(), QStringLiteral("6500"));
        input.setTextValue(QStringLiteral("7000"));
        input.accept();
    });
    EXPECT_EQ(
        dialogs.prompt(nullptr, QStringLiteral("New value for FARCLIP?"), QStringLiteral("6500")),
        QStringLiteral("7000"));
    EXPECT_TRUE(typed.answered());

    ModalAnswer<QInputDialog> cancelled([](QInputDialog& input) { input.reject(); });
    // A cancelled prompt yields no value at all, which differs from an empty string.
    EXPECT_EQ(dialogs.prompt(nullptr, QStringLiteral("New label's label?"), QString()),
              std::nullopt);
    EXPECT_TRUE(cancelled.answered());
}

// Labels, values and folder names reach these boxes as they are: none may turn into markup, and
// an ampersand is no keyboard shortcut.
const QString markupLike = QStringLiteral("Cannot open <i>x: label R&D holds <b>B</b>");

// Returns the first label in the dialog whose text equals the given string exactly, or null when
// none does.
const QLabel* labelShowing(const QWidget& dialog, const QString& text) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

TEST(QtDialogs, MessagesShowTheirTextAsPlainText) {
    QtDialogs dialogs;
    for (const bool retry : {false, true}) {
        ModalAnswer<QMessageBox> answer([](QMessageBox& box) {
            const QLabel* label = labelShowing(box, markupLike);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            // A label without a buddy treats the ampersand in "R&D" as a plain character rather
            // than a shortcut marker.
            EXPECT_EQ(label->buddy(), nullptr);
            box.reject();
        });
        if (retry) {
            dialogs.retryCancel(nullptr, markupLike);
        } else {
            dialogs.message(nullptr, markupLike, Dialogs::Icon::Exclamation);
        }
        EXPECT_TRUE(answer.answered());
    }
}

TEST(QtDialogs, PromptShowsItsQuestionAsPlainText) {
    QtDialogs dialogs;
    ModalAnswer<QInputDialog> answer([](QInputDialog& input) {
        const QLabel* label = labelShowing(input, markupLike);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        // A label with a buddy shows "R&D" as "RD" with the D underlined.
        EXPECT_EQ(label->buddy(), nullptr);
        // Without a buddy, the field takes the question as its name for a screen reader.
        auto* field = input.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // The field's accessible name is checked because, with no buddy, nothing else ties the
        // question to the field for a screen reader.
        const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name), markupLike);
        input.reject();
    });
    dialogs.prompt(nullptr, markupLike, QString());
    EXPECT_TRUE(answer.answered());
}

TEST(QtDialogs, SaveQuestionTakesReturnAsSaveAndEscapeAsCancel) {
    QtDialogs dialogs;
    const std::pair<Qt::Key, Dialogs::SaveAnswer> keys[] = {
        {Qt::Key_Return, Dialogs::SaveAnswer::Save},
        {Qt::Key_Escape, Dialogs::SaveAnswer::Cancel},
    };
    for (const auto& [key, expected] : keys) {
        // Return presses the default Save button and Escape maps to Cancel. Discard has no key
        // here, so it is clicked below.
        ModalAnswer<QMessageBox> answer([key = key](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Trackloom"));
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Save));
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            QTest::keyClick(&box, key);
        });
        EXPECT_EQ(dialogs.askToSave(nullptr, QStringLiteral("Save the changes to R&D.inf?")),
                  expected);
        EXPECT_TRUE(answer.answered());
    }
    ModalAnswer<QMessageBox> discard(
        [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
    EXPECT_EQ(dialogs.askToSave(nullptr, QStringLiteral("Save?")), Dialogs::SaveAnswer::Discard);
    EXPECT_TRUE(discard.answered());
}

TEST(QtDialogs, YesNoQuestionTakesReturnAsItsDefaultAndEscapeAsNo) {
    using Default = Dialogs::DefaultAnswer;
    QtDialogs dialogs;
    const struct {
        Default defaultAnswer;
        Qt::Key key;
        bool expected;
    } cases[] = {
        {Default::Yes, Qt::Key_Return, true},
        {Default::Yes, Qt::Key_Escape, false},
        {Default::No, Qt::Key_Return, false},
        {Default::No, Qt::Key_Escape, false},
    };
    for (const auto& [defaultAnswer, key, expected] : cases) {
        // The sum only tags each of the four cases in failure output.
        SCOPED_TRACE(static_cast<int>(defaultAnswer) * 100 + key);
        ModalAnswer<QMessageBox> answer([key = key](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Trackloom"));
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            QTest::keyClick(&box, key);
        });
        // With No as the default, Return answers false, just as Escape always does.
        EXPECT_EQ(
            dialogs.askYesNo(nullptr, QStringLiteral("Copy the <b>samples</b>?"), defaultAnswer),
            expected);
        EXPECT_TRUE(answer.answered());
    }
}

// The buttons a change on disk offers, by their captions.
QStringList buttonCaptions(const QMessageBox& box) {
    QStringList captions;
    for (const QAbstractButton* button : box.buttons()) {
        captions.append(button->text());
    }
    // Sorting makes the comparison independent of the button order the platform lays out. "&"
    // sorts before letters, so "&Overwrite" and "&Reload" come before "Cancel".
    captions.sort();
    return captions;
}

TEST(QtDialogs, ChangeQuestionCancelsOnReturnAndEscapeAndTellsEachButton) {
    QtDialogs dialogs;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ModalAnswer<QMessageBox> answer([key](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Trackloom"));
            EXPECT_EQ(box.icon(), QMessageBox::Warning);
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(buttonCaptions(box),
                      (QStringList{QStringLiteral("&Overwrite"), QStringLiteral("&Reload"),
                                   QStringLiteral("Cancel")}));
            // Cancel is the default button, so Return cancels as well as Escape, and an accidental
            // keypress discards nothing.
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Cancel));
            QTest::keyClick(&box, key);
        });
        EXPECT_EQ(dialogs.askAboutChange(nullptr, QStringLiteral("Changed <b>R&D</b>"), true),
                  Dialogs::ChangeAnswer::Cancel);
        EXPECT_TRUE(answer.answered());
    }
    for (const auto& [caption, expected] :
         {std::pair{QStringLiteral("&Reload"), Dialogs::ChangeAnswer::Reload},
          {QStringLiteral("&Overwrite"), Dialogs::ChangeAnswer::Overwrite}}) {
        ModalAnswer<QMessageBox> answer([caption = caption](QMessageBox& box) {
            // Buttons are found by caption, as these are not standard buttons with their own enum.
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == caption) {
                    button->click();
                }
            }
        });
        EXPECT_EQ(dialogs.askAboutChange(nullptr, QStringLiteral("Changed"), true), expected);
        EXPECT_TRUE(answer.answered());
    }
    // While idle the window offers no overwrite.
    ModalAnswer<QMessageBox> idle([](QMessageBox& box) {
        EXPECT_EQ(buttonCaptions(box),
                  (QStringList{QStringLiteral("&Reload"), QStringLiteral("Cancel")}));
        box.button(QMessageBox::Cancel)->click();
    });
    // Passing false leaves Overwrite out, so only Reload and Cancel are offered.
    EXPECT_EQ(dialogs.askAboutChange(nullptr, QStringLiteral("Changed"), false),
              Dialogs::ChangeAnswer::Cancel);
    EXPECT_TRUE(idle.answered());
}

TEST(QtDialogs, ColourDialogOpensOnTheGivenColourAndReturnsThePickOrNothingOnCancel) {
    QtDialogs dialogs;
    ModalAnswer<QColorDialog> picked([](QColorDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Trackloom"));
        // The test requires the non-native Qt colour dialog, whose current colour the poller reads
        // and sets through QColorDialog's own methods.
        EXPECT_TRUE(dialog.testOption(QColorDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.currentColor(), QColor(200, 100, 50));
        dialog.setCurrentColor(QColor(10, 20, 30));
        dialog.accept();
    });
    EXPECT_EQ(dialogs.chooseColor(nullptr, QColor(200, 100, 50)), QColor(10, 20, 30));
    EXPECT_TRUE(picked.answered());

    ModalAnswer<QColorDialog> cancelled([](QColorDialog& dialog) { dialog.reject(); });
    // A cancelled colour dialog returns no colour rather than the starting one.
    EXPECT_EQ(dialogs.chooseColor(nullptr, Qt::black), std::nullopt);
    EXPECT_TRUE(cancelled.answered());
}

} // namespace
} // namespace trackloom
