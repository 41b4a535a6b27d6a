#pragma once

#include <QString>

namespace trackloom {

// Per-user text values by section and key, kept between runs.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // Empty text when the value is absent.
    virtual QString read(const QString& section, const QString& key) = 0;
    virtual void write(const QString& section, const QString& key, const QString& value) = 0;
};

// QSettings under organisation and application "Trackloom".
class QtSettingsStore : public SettingsStore {
  public:
    QString read(const QString& section, const QString& key) override;
    void write(const QString& section, const QString& key, const QString& value) override;
};

} // namespace trackloom
