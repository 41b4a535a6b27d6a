// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace trackloom {

// Every modal box the program shows, titled "Trackloom"; tests replace it with a scripted fake.
class Dialogs {
  public:
    enum class Icon { Information, Exclamation, Critical };
    enum class SaveAnswer { Save, Discard, Cancel };
    enum class ChangeAnswer { Reload, Overwrite, Cancel };
    // The answer Return gives to a yes-or-no question.
    enum class DefaultAnswer { Yes, No };

    virtual ~Dialogs() = default;

    // A message with a single OK button.
    virtual void message(QWidget* parent, const QString& text, Icon icon) = 0;
    // A critical message with Retry and Cancel; true when the user chose Retry.
    virtual bool retryCancel(QWidget* parent, const QString& text) = 0;
    // One line of input with OK and Cancel; nothing on Cancel.
    virtual std::optional<QString> prompt(QWidget* parent, const QString& text,
                                          const QString& defaultAnswer) = 0;
    // A question with Save, Discard and Cancel; Save is the default, Escape cancels.
    virtual SaveAnswer askToSave(QWidget* parent, const QString& text) = 0;
    // A question with Yes and No; Escape answers No. Fakes that never see one need not answer it:
    // every question of the program leaves things as they are on No.
    virtual bool askYesNo(QWidget* /*parent*/, const QString& /*text*/,
                          DefaultAnswer /*defaultAnswer*/) {
        return false;
    }
    // A warning about a description file another program changed, with Reload, Overwrite (when
    // offered) and Cancel; Cancel is the default and Escape. Only the window's own track asks
    // one, so fakes that never see it need not answer it: nothing is written on Cancel.
    virtual ChangeAnswer askAboutChange(QWidget* /*parent*/, const QString& /*text*/,
                                        bool /*offerOverwrite*/) {
        return ChangeAnswer::Cancel;
    }
    // The colour picked, or nothing when the dialog was cancelled; the dialog opens on `initial`.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
};

inline const QString applicationTitle = QStringLiteral("Trackloom");

} // namespace trackloom
