// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs.h"

namespace trackloom {

// A concrete Dialogs, held by callers through that base; each override takes first the parent
// widget the dialog is shown over.
class QtDialogs : public Dialogs {
  public:
    void message(QWidget* parent, const QString& text, Icon icon) override;
    bool retryCancel(QWidget* parent, const QString& text) override;
    // The optional result keeps an absent answer apart from an empty typed one.
    std::optional<QString> prompt(QWidget* parent, const QString& text,
                                  const QString& defaultAnswer) override;
    SaveAnswer askToSave(QWidget* parent, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& text, DefaultAnswer defaultAnswer) override;
    ChangeAnswer askAboutChange(QWidget* parent, const QString& text, bool offerOverwrite) override;
    // Takes the colour to start from; like prompt, it may yield no value.
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
};

} // namespace trackloom
