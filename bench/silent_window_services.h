// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs.h"
#include "settings_store.h"

namespace trackloom {

// A window under measurement shows no box and never touches the settings; neither may slow the
// figures.
class SilentDialogs : public Dialogs {
  public:
    void message(QWidget*, const QString&, Icon) override {}
    bool retryCancel(QWidget*, const QString&) override { return false; }
    std::optional<QString> prompt(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    SaveAnswer askToSave(QWidget*, const QString&) override { return SaveAnswer::Discard; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
};

class MemorySettings : public SettingsStore {
  public:
    QString read(const QString&, const QString&) override { return {}; }
    void write(const QString&, const QString&, const QString&) override {}
};

} // namespace trackloom
