// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_dialogs.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace trackloom {

namespace {

QMessageBox::Icon qtIcon(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Exclamation:
        return QMessageBox::Warning;
    case Dialogs::Icon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The question names labels and values as they are: no markup, and an ampersand is no keyboard
// shortcut (a label with a buddy takes one as such). The dialog lays out its label when it is
// first shown, so that is when the label is set straight. Without the buddy a screen reader
// would not know what the field is for, so the field takes the question as its name.
class PlainTextInputDialog : public QInputDialog {
  public:
    using QInputDialog::QInputDialog;

  protected:
    void showEvent(QShowEvent* event) override {
        for (auto* label : findChildren<QLabel*>()) {
            label->setTextFormat(Qt::PlainText);
            label->setBuddy(nullptr);
        }
        for (auto* field : findChildren<QLineEdit*>()) {
            field->setAccessibleName(labelText());
        }
        QInputDialog::showEvent(event);
    }
};

// Gives the keyboard back to the window a dialog was shown over once the dialog is gone. A window
// manager does that on its own; without one (a kiosk, a bare X server) the keyboard would be
// left on no window at all.
class KeyboardBackTo {
  public:
    explicit KeyboardBackTo(QWidget* parent)
        : window_(parent != nullptr ? parent->window() : nullptr) {}
    KeyboardBackTo(const KeyboardBackTo&) = delete;
    KeyboardBackTo& operator=(const KeyboardBackTo&) = delete;
    ~KeyboardBackTo() {
        if (window_ != nullptr && window_->isVisible()) {
            window_->activateWindow();
        }
    }

  private:
    QPointer<QWidget> window_;
};

} // namespace

void QtDialogs::message(QWidget* parent, const QString& text, Icon icon) {
    const KeyboardBackTo keyboard(parent);
    QMessageBox box(qtIcon(icon), applicationTitle, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::retryCancel(QWidget* parent, const QString& text) {
    const KeyboardBackTo keyboard(parent);
    QMessageBox box(QMessageBox::Critical, applicationTitle, text,
                    QMessageBox::Retry | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Retry;
}

std::optional<QString> QtDialogs::prompt(QWidget* parent, const QString& text,
                                         const QString& defaultAnswer) {
    const KeyboardBackTo keyboard(parent);
    PlainTextInputDialog dialog(parent);
    dialog.setWindowTitle(applicationTitle);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(text);
    dialog.setTextValue(defaultAnswer);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

Dialogs::SaveAnswer QtDialogs::askToSave(QWidget* parent, const QString& text) {
    const KeyboardBackTo keyboard(parent);
    QMessageBox box(QMessageBox::Question, applicationTitle, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& text, DefaultAnswer defaultAnswer) {
    const KeyboardBackTo keyboard(parent);
    QMessageBox box(QMessageBox::Question, applicationTitle, text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Dialogs::ChangeAnswer QtDialogs::askAboutChange(QWidget* parent, const QString& text,
                                                bool offerOverwrite) {
    const KeyboardBackTo keyboard(parent);
    QMessageBox box(QMessageBox::Warning, applicationTitle, text, QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    const QPushButton* reload = box.addButton(QObject::tr("&Reload"), QMessageBox::DestructiveRole);
    const QPushButton* overwrite =
        offerOverwrite ? box.addButton(QObject::tr("&Overwrite"), QMessageBox::DestructiveRole)
                       : nullptr;
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == reload) {
        return ChangeAnswer::Reload;
    }
    if (overwrite != nullptr && box.clickedButton() == overwrite) {
        return ChangeAnswer::Overwrite;
    }
    return ChangeAnswer::Cancel;
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* parent, const QColor& initial) {
    const KeyboardBackTo keyboard(parent);
    const QColor colour = QColorDialog::getColor(initial, parent, applicationTitle,
                                                 QColorDialog::DontUseNativeDialog);
    if (!colour.isValid()) {
        return std::nullopt;
    }
    return colour;
}

} // namespace trackloom
