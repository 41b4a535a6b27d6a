// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace trackloom {

// Per-user text values by section and key, kept between runs. A text that holds bytes which are
// not UTF-8 (see path_text.h) reads back with the same bytes.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // Empty text when the value is absent, and when the store cannot be read or makes no sense:
    // the program then starts as on its first run.
    virtual QString read(const QString& section, const QString& key) = 0;
    virtual void write(const QString& section, const QString& key, const QString& value) = 0;
    // Why the last write did not reach the store, naming where the values are kept; nothing
    // when it did.
    virtual std::optional<QString> lastWriteFailure() const { return std::nullopt; }
};

// QSettings under organisation and application "Trackloom".
class QtSettingsStore : public SettingsStore {
  public:
    QString read(const QString& section, const QString& key) override;
    void write(const QString& section, const QString& key, const QString& value) override;
    std::optional<QString> lastWriteFailure() const override { return lastWriteFailure_; }

  private:
    std::optional<QString> lastWriteFailure_;
};

} // namespace trackloom
